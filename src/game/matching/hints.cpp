/*
 * Turns cards up to help the player, by a timed hint on one card or by a peek at all of them.
 * Hints depend on a frame count in `frame_.timeToComplete`, which is set back to 0 here whenever
 * the wait has to begin again. A pick disarms the hints and a judgement rearms them after a short
 * delay. Turning back runs on timers that a new peek or hint cancels.
 */
#include "game/matching/hints.h"

#include <algorithm>

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Picture peekPicture{"Images/UI/peekButton.png", {53, 59}};
constexpr Vec2 peekCornerOffset{-43, 36};
constexpr double peekTiltDegrees = -15;

constexpr int timeBeforePeekFrames = 500;
constexpr Duration timeToShowAll = 1500ms;
constexpr Duration rearmDelay = 350ms;

}  // namespace

Hints::Hints(GameFrame& frame, Board& board) : frame_(frame), board_(board), peekTouches_(&board.motions) {
    frame.timeToComplete = 0;
    if (frame.selection.gameplayMode == PlayMode::ShowMe) {
        // No peek button is made in this mode, so nothing clears `showAllCards` again and tick()
        // stays silent for the whole level.
        board.turnAll(Side::Face);
        board.showAllCards = true;
    } else if (!frame.shell.variant.isCursorBuild()) {
        addPeekButton();
    }
}

void Hints::tick() {
    // The test is for exactly 500. A count that passes it while hints are disarmed brings none
    // later, which is why rearming also resets the count.
    if (!automaticPeek_ || board_.showAllCards || frame_.timeToComplete != timeBeforePeekFrames) return;
    cancelTurnBacks();
    flipOne();
    frame_.timeToComplete = 0;
}

void Hints::disarm(const MatchCard& picked) {
    // Only the hinted card loses its timer, as it must now stay up for judging. If another card
    // was picked, the hint still turns back on time.
    if (&picked == flipped_) hintTimer_.cancel();
    automaticPeek_ = false;
    automaticPeekTimer_.cancel();
    frame_.timeToComplete = 0;
}

void Hints::rearmSoon() {
    automaticPeekTimer_ = board_.rules.after(rearmDelay, [this] {
        // A further pick may have been made during the delay. Hints then stay off, and the
        // judgement of that pick's pair calls rearmSoon() again.
        if (board_.showAllCards || std::ranges::any_of(board_.state.cards, &CardState::picked)) return;
        automaticPeek_ = true;
        frame_.timeToComplete = 0;
    });
}

void Hints::fadeOutButton() {
    board_.motions.tween(peekButton_, fadeOut(), [this] { peekTouches_.close(); });
}

void Hints::addPeekButton() {
    peekButton_ = board_.motions.own(frame_.shell.layers.stage.addImage(peekPicture));
    peekButton_.setPosition(frame_.shell.metrics.safeTopRight + peekCornerOffset)
        .setRotation(peekTiltDegrees)
        .hide();
    board_.motions.tween(peekButton_, fadeIn());
    peekTouches_.onTouch(peekButton_, [this](const TouchEvent& touch) { peek(touch); });
}

void Hints::peek(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        cancelTurnBacks();
        // A press within the 1500 ms after a release finds the cards still up. The timer is
        // already cancelled above, so they stay up with no second turn or sound.
        if (std::exchange(board_.showAllCards, true)) return;
        board_.turnAll(Side::Face);
        frame_.shell.sounds.play(clips::cardHopSound, Channel::PeekHop);
    } else if (touch.phase == TouchPhase::Ended) {
        showAgainTimer_ = board_.rules.after(timeToShowAll, [this] { flipAllOver(); });
    }
}

void Hints::flipAllOver() {
    board_.showAllCards = false;
    board_.turnAll(Side::Back, [this] { frame_.timeToComplete = 0; });
}

void Hints::flipOne() {
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(board_.cards); ++index) {
        // The card of the last hint is left out, so no index is hinted twice running. The index is
        // kept in the frame's carryover, so it also counts on the next board.
        if (board_.state.cards[index].isFree() && index != frame_.carryover.prevWiggle)
            candidates.push_back(index);
    }
    if (candidates.empty()) return;
    const int index = frame_.shell.random.pick(candidates);
    frame_.carryover.prevWiggle = index;
    frame_.shell.sounds.play(clips::attentionSound, Channel::HintCard);

    MatchCard& card = board_.cards[index];
    if (board_.stateOf(card).flipping) return;
    board_.turn(card, Side::Face, [this, &card] {
        // The time to look starts when the face is in place, not when the turn begins.
        flipped_ = &card;
        hintTimer_ = board_.rules.after(timeToShowAll, [this, &card] { flipOneOver(card); });
    });
}

void Hints::flipOneOver(MatchCard& card) {
    const CardState& state = board_.stateOf(card);
    // Since the timer was set, the card may have been picked, or a wrong pair may be waiting to
    // turn it back; both are left alone.
    if (state.isFree() && !state.flipping) board_.turn(card, Side::Back);
}

void Hints::cancelTurnBacks() {
    hintTimer_.cancel();
    showAgainTimer_.cancel();
}

}  // namespace plumora
