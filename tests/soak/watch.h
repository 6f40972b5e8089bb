#pragma once

#include <map>
#include <vector>

#include "support/player/player.h"

namespace plumora {

/// Looks over the child's shoulder, and throws when the game breaks a promise.
class Watch {
public:
    explicit Watch(Player& player) : player_(player) {}

    /// After every move and every pause: no file is missing, no menu shows a piece of a game, nothing
    /// leads out of the game without a parent, and a game takes input only when there is something to play.
    void check();
    /// When all motion has ended: a board lies tidy, and a menu holds just what it held on the first visit.
    void checkAtRest();
    /// A launch starts afresh, with other things on the title.
    void forgetVisits() { firstVisits_.clear(); }

private:
    void checkBoardSettles();
    void checkLock();
    void checkLog();
    void checkGate();

    Player& player_;
    bool gateWasPassed_ = false;  ///< And what lay behind it has not been left yet.
    bool ratingPromptIsOpen_ = false;
    std::map<ScreenState, std::vector<int>> firstVisits_;
};

}  // namespace plumora
