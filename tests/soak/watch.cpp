/*
 * Checks the game's promises from outside and throws at the first that is broken. `check` goes
 * through the log, the gate and then the lock or the menu, while `checkAtRest` compares a resting
 * screen with its first visit or looks for untidy cards. The two flags carry from one check to the
 * next what allows a link to open, so the order of the steps matters.
 */
#include "soak/watch.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "soak/sight.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

constexpr Duration longestTurn = 500ms;

void require(bool promise, const std::string& complaint) {
    if (!promise) throw std::runtime_error{complaint};
}

/// At most one card is lifted, and the others are as large as their likes.
bool isTidy(const Player& player) {
    // The first card of each name sets the size for the rest. One turned to 50x140 beside a
    // 100x140 differs by 50 and fails. The card drawn right after a shadow is the lifted one and
    // may differ.
    std::map<std::string, Size> sizes;
    int shadows = 0;
    bool isLifted = false;
    for (const SceneNode& node : player.scene()) {
        const std::string name = stemOf(node.image);
        if (!isLifted && (name.starts_with("cardBG") || name.starts_with("blank"))) {
            const Size like = sizes.try_emplace(name, node.size).first->second;
            if (std::hypot(like.width - node.size.width, like.height - node.size.height) > 1) return false;
        }
        isLifted = name == "cardShadow";
        shadows += isLifted ? 1 : 0;
    }
    return shadows <= 1;
}

}  // namespace

void Watch::check() {
    // Must come before `checkGate`: a link opened by passing the gate may already have led back to
    // another screen, where `checkGate` clears the flag that allows it.
    checkLog();
    checkGate();
    if (player_.state() == ScreenState::Game) return checkLock();
    const std::string leftover = findGamePicture(player_);
    require(leftover.empty(), "a menu shows " + leftover);
}

void Watch::checkAtRest() {
    using enum ScreenState;
    const ScreenState screen = player_.state();
    // Stands before the return for `Game` below, which would otherwise skip the board.
    if (activityOf(player_) == Activity::Matching) return checkBoardSettles();
    // The range screen has a page for each game, and the gate stands over the title or the rating window.
    if (screen == Game || screen == Range || screen == ParentalGate) return;
    std::vector<int> census = player_.stats();
    if (isChoosing(player_)) census.push_back(static_cast<int>(player_.scene().size()));
    // `try_emplace` stores the census only on the first visit and later returns the stored one, so
    // a first visit always agrees with itself.
    const std::vector<int>& first = firstVisits_.try_emplace(screen, census).first->second;
    require(census == first, "nodes, timers, tweens, listeners and things seen went from " +
                                 testing::PrintToString(first) + " to " + testing::PrintToString(census));
}

/// A hint may be turning a card just now.
void Watch::checkBoardSettles() {
    if (!isTidy(player_)) player_.wait(longestTurn);
    require(isTidy(player_), "a card is left lifted or half turned");
}

void Watch::checkLock() {
    if (!player_.takesInput()) return;
    const Activity activity = activityOf(player_);
    require(activity != Activity::None && activity != Activity::Balloons, "the lock is open out of turn");
}

void Watch::checkLog() {
    for (const std::string& file : player_.logged(JournalEntry::Kind::Missing))
        require(false, file + " is missing");
    for (const std::string& link : player_.logged(JournalEntry::Kind::Open))
        require(gateWasPassed_ || ratingPromptIsOpen_, link + " was opened without a parent");
    for (const std::string& message : player_.logged(JournalEntry::Kind::Alert))
        ratingPromptIsOpen_ = message == player_.options().settings.alertLinkValues.description;
    // Cleared only after the links were judged, so that the link opened by answering the prompt
    // still counts as allowed.
    ratingPromptIsOpen_ = ratingPromptIsOpen_ && seesAlert(player_);
    player_.forget();
}

void Watch::checkGate() {
    if (player_.state() == ScreenState::ParentalGate) {
        const std::vector<int> entry = readEntry(player_);
        // An empty entry never passes, even if no challenge could be read.
        gateWasPassed_ = !entry.empty() && entry == readChallenge(player_);
    } else if (player_.state() == ScreenState::ParentsMenu) {
        require(gateWasPassed_, "the parents' menu was opened without the gate");
    } else {
        gateWasPassed_ = false;
    }
}

}  // namespace plumora
