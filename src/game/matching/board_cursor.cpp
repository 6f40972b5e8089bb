#include "game/matching/board_cursor.h"

#include <algorithm>

#include "shell/motions.h"

namespace plumora {

BoardCursor::BoardCursor(GameFrame& frame, Board& board, CursorRules rules)
    : frame_(frame), board_(board), rules_(rules) {
    board.rules.after(
        slideTime, [this] { frame_.cursor.showAt(targetCard().card.handSpot(), PlayCursor::firstFadeTime); });
}

void BoardCursor::move(Direction direction) {
    std::vector<CursorSpot> spots;
    spots.reserve(board_.cards.size());
    for (const MatchCard& card : board_.cards) spots.push_back({card.slot, board_.stateOf(card).isFree()});
    currentCardSelected_ = searchCard(spots, currentCardSelected_, direction, rules_);
    frame_.cursor.moveTo(targetCard().card.handSpot());
    frame_.shell.sounds.playCursorMove();
}

void BoardCursor::showCursorAfter(Duration delay) {
    if (frame_.shell.variant.isCursorBuild()) board_.rules.after(delay, [this] { showCursor(); });
}

void BoardCursor::showCursor() {
    const auto& states = board_.state.cards;
    if (const auto free = std::ranges::find_if(states, &CardState::isFree); free != states.end()) {
        currentCardSelected_ = static_cast<int>(free - states.begin());
        frame_.cursor.showAt(targetCard().card.handSpot());
    }
    frame_.shell.screen.makeButtonsActive();
}

}  // namespace plumora
