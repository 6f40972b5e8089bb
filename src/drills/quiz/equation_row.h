#pragma once

#include "game/facts/fact.h"
#include "platform/core/random.h"
#include "shell/fonts.h"

namespace plumora {

/// A question in chalk, with an empty slot in place of its answer.
class EquationRow {
public:
    /// On Android the row stands a little higher.
    EquationRow(Node equationGroup, Fact question, Random& random, const Fonts& fonts, bool isAndroid);

    const Node& node() const { return equationGroup_; }
    /// The centre of the slot, on screen.
    Vec2 blankPosition() const { return underlineThreeImage_.localToScreen(); }
    void hideBlank() const { underlineThreeImage_.hide(); }

private:
    Node equationGroup_;
    Node underlineThreeImage_;
};

}  // namespace plumora
