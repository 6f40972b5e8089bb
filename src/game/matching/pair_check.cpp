#include "game/matching/pair_check.h"

#include <algorithm>
#include <array>

#include "game/cards/card_motions.h"
#include "shell/motions.h"

namespace plumora {
namespace {

/// How long a wrong pair stays up, by the larger of its pair ids: bigger boards leave more time to look.
constexpr std::array<Duration, 5> showCardsDelayNum{300ms, 300ms, 300ms, 400ms, 500ms};

constexpr Duration handDelay = 100ms;

}  // namespace

void PairCheck::add(MatchCard& card) {
    card.picked = true;
    chosen_.push_back(&card);
}

void PairCheck::CheckForMatch() {
    ++turnedNum_;
    if (chosen_.size() < 2) return;
    hints_.rearmSoon();
    if (turnedNum_ < 2) return;

    turnedNum_ = 0;
    MatchCard& first = takeOldestPick();
    MatchCard& second = takeOldestPick();
    // No value occurs in two pairs of a deck, so equal values are all that a match takes.
    if (valueOf(first.name) == valueOf(second.name)) {
        cardWinHop(first, second);
    } else {
        rejectPair(first, second);
    }
}

MatchCard& PairCheck::takeOldestPick() {
    MatchCard& card = *chosen_.front();
    chosen_.pop_front();
    card.picked = false;
    return card;
}

void PairCheck::cardWinHop(MatchCard& first, MatchCard& second) {
    first.removing = second.removing = true;
    frame_.shell.sounds.play(clips::cardHopSound, Channel{14});
    frame_.shell.screen.hold(frame_.play);
    hopCard(board_.motions, first.node());
    hopCard(board_.motions, second.node(), [this, &first, &second] {
        if (board_.rules.isOpen()) burstPair(first, second);
    });
}

void PairCheck::burstPair(const MatchCard& first, const MatchCard& second) {
    frame_.shell.sounds.play(clips::explodeSound, Channel{13});
    for (const Node& card : {first.node(), second.node()}) {
        frame_.particles.newEmitter(card.localToScreen(), bigBurst);
        card.hide();
    }
    const int totalPairs = static_cast<int>(board_.cards.size()) / 2;
    if (++correctNum_ == totalPairs) {
        onLastPair_();
    } else if (frame_.shell.variant.isCursorBuild()) {
        cursor_.showCursorAfter(handDelay);
    } else {
        frame_.shell.screen.makeButtonsActive();
    }
}

void PairCheck::rejectPair(MatchCard& first, MatchCard& second) {
    const Duration showCardsDelay = showCardsDelayNum.at(std::max(first.pair, second.pair) - 1);
    frame_.carryover.showCardsDelay = showCardsDelay;
    const bool turnsBack = frame_.selection.gameplayMode == PlayMode::Memory;
    for (MatchCard* card : {&first, &second}) {
        if (turnsBack) {
            card->flipping = true;
            board_.motions.after(showCardsDelay, [this, card] { ShowBack(*card); });
        } else {
            card->card.removeShadow();
            board_.motions.tween(card->node(), settle());
        }
    }
    cursor_.showCursorAfter((turnsBack ? showCardsDelay : Duration{}) + handDelay);
}

void PairCheck::ShowBack(MatchCard& card) {
    card.armed = false;
    board_.motions.tween(card.node(), {.yScale = 1, .time = timeToFlip});
    turnCard(
        board_.motions, card.node(), [this, &card] { board_.swapCardImage(card, Side::Back); },
        [&card] { card.armed = true; });
}

}  // namespace plumora
