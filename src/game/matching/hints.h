#pragma once

#include "game/matching/board.h"

namespace plumora {

/// The two aids of memory mode: a card that turns up by itself when the child is stuck, and the peek button,
/// which shows all cards while it is held. In show-me mode all cards are up anyway, and there is neither.
class Hints {
public:
    Hints(GameFrame& frame, Board& board);

    /// Shows a hint when the child has been idle for long enough.
    void tick();
    /// No hint comes while a pair is being picked ...
    void disarm(const MatchCard& picked);
    /// ... until a little after it has been judged.
    void rearmSoon();

    void fadeOutButton();

private:
    void addPeekButton();
    void peek(const TouchEvent& touch);
    void flipAllOver();
    void flipOne();
    void flipOneOver(MatchCard& card);
    void cancelTurnBacks();

    GameFrame& frame_;
    Board& board_;
    Node peekButton_;
    /// The button answers while it can be seen, until the end of its fade-out, even after the level is won or
    /// left and the rules have closed.
    Scope peekTouches_;
    bool automaticPeek_ = true;
    Task automaticPeekTimer_;
    const MatchCard* flipped_ = nullptr;  ///< The card of the latest hint.
    Task hintTimer_;                      ///< Turns that card back.
    Task showAgainTimer_;                 ///< Turns a peek back.
};

}  // namespace plumora
