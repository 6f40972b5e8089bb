/*
 * Keeps the index of the card the hand points at, and moves the hand by direction or back to a
 * free card after a pick. The index counts into `board_.cards` and `board_.state.cards` alike.
 */
#include "game/matching/board_cursor.h"

#include <algorithm>

#include "shell/motions.h"

namespace plumora {

BoardCursor::BoardCursor(const PlayCursor& hand, ScreenControl& screen, SoundBank& sounds, bool isCursorBuild,
                         Board& board, CursorRules rules)
    : hand_(hand),
      screen_(screen),
      sounds_(sounds),
      isCursorBuild_(isCursorBuild),
      board_(board),
      rules_(rules) {
    board.rules.after(slideTime,
                      [this] { hand_.showAt(targetCard().card.handSpot(), PlayCursor::firstFadeTime); });
}

void BoardCursor::move(Direction direction) {
    std::vector<CursorSpot> spots;
    spots.reserve(board_.cards.size());
    // Taken cards are passed along too, marked as not free, so that a position in `spots` is also
    // a card index.
    for (const MatchCard& card : board_.cards) spots.push_back({card.slot, board_.stateOf(card).isFree()});
    currentCardSelected_ = searchCard(spots, currentCardSelected_, direction, rules_);
    hand_.moveTo(targetCard().card.handSpot());
    sounds_.playCursorMove();
}

void BoardCursor::showCursorAfter(Duration delay) {
    if (isCursorBuild_) board_.rules.after(delay, [this] { showCursor(); });
}

void BoardCursor::showCursor() {
    const auto& states = board_.state.cards;
    // With cards 0 and 1 found and card 2 free, the selection becomes 2. When no card is free it
    // stays as it was, but the buttons still become active.
    if (const auto free = std::ranges::find_if(states, &CardState::isFree); free != states.end()) {
        currentCardSelected_ = static_cast<int>(free - states.begin());
        hand_.showAt(targetCard().card.handSpot());
    }
    screen_.makeButtonsActive();
}

}  // namespace plumora
