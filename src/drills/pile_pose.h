#pragma once

#include "platform/core/duration.h"
#include "platform/display/node.h"
#include "shell/metrics.h"

namespace plumora {

/// How a card lies in a pile: each a hair up, left and anticlockwise of the one below, so that edges show.
struct PilePose {
    Vec2 position;
    double rotation = 0;

    /// The pose of the card at `slot`, from 0 at the bottom, in a pile whose middle card lies straight.
    static constexpr PilePose of(int slot, int cardsVisible) {
        constexpr Vec2 step{-0.5, -0.5};
        constexpr double turnDegrees = 0.3;
        const int straightSlot = cardsVisible / 2;
        return {center + step * slot, (straightSlot - slot) * turnDegrees};
    }

    Node apply(const Node& card) const { return card.setPosition(position).setRotation(rotation); }
};

/// A pile fades in card by card, at a pace that would show all of them within a second.
constexpr Duration cardFadeTime(int numCardsInStack) {
    return Duration{1s} / numCardsInStack;
}

}  // namespace plumora
