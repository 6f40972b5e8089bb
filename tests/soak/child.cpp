#include "soak/child.h"

#include <array>
#include <stdexcept>

#include "soak/sight.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

/// The longest pauses of a romp, from drumming to thinking.
constexpr std::array<Duration, 4> tempos{60ms, 250ms, 600ms, 1500ms};
/// Short enough to see a wrong pair before it turns back.
constexpr Duration solvingPause = 330ms;
/// No motion of a menu, and no confetti, lasts so long.
constexpr Duration restTime = 4s;
constexpr Duration longestAbsence = 25s;
/// The balloons and the praise after them, when nobody pops one.
constexpr Duration longestLock = 30s;
constexpr Duration longestLevel = 5min;
constexpr int mostStepsBack = 10;

}  // namespace

void Child::playFor(Duration span) {
    while (earlierLaunches_ + player_.now() < span) followWhim();
}

void Child::followWhim() {
    const int dice = random_.between(1, 100);
    if (dice <= 40) return romp(Exits::Spared);
    if (dice <= 55) return romp(Exits::Allowed);
    if (dice <= 73) return pounce();
    if (dice <= 80) return walkAway();
    if (dice <= 90) return winLevels();
    if (dice <= 98) return returnToMenus();
    relaunch();
}

/// Wild and good moves, in a mix and at a pace of its own.
void Child::romp(Exits exits) {
    const double skill = random_.unit();
    const Duration tempo = random_.pick(tempos);
    for (int moves = random_.between(5, 40); moves > 0; --moves) {
        random_.unit() < skill ? solve() : hitAtOnce(exits);
        wait(std::chrono::duration_cast<Duration>(tempo * random_.unit()));
    }
}

/// The tick in which the lock opens is when one step has barely handed over to the next.
void Child::pounce() {
    for (int times = random_.between(1, 6); times > 0; --times) {
        solve();
        waitForInput();
        random_.oneIn(8) ? goBack() : hitAtOnce(Exits::Allowed);
    }
}

void Child::walkAway() {
    wait(std::chrono::duration_cast<Duration>(longestAbsence * random_.unit()));
    rest();
}

/// It takes four boards in one game to earn the balloons.
void Child::winLevels() {
    winLevel();
    while (activityOf(player_) == Activity::Matching && !random_.oneIn(3)) {
        romp(Exits::Spared);
        winLevel();
    }
}

/// Whatever has been done to the level in play, good moves still lead to its end.
void Child::winLevel() {
    waitForInput();
    const Activity level = activityOf(player_);
    if (level == Activity::None || level == Activity::Score) return;
    for (const Duration end = player_.now() + longestLevel; activityOf(player_) == level;
         wait(solvingPause)) {
        if (player_.now() > end) throw std::runtime_error{"the level cannot be won"};
        solve();
    }
    waitForInput();
    const bool isDrill = level != Activity::Matching;
    if (isDrill && activityOf(player_) != Activity::Score)
        throw std::runtime_error{"no score after the game"};
}

/// Whatever has been done, the way back is open, up to the title.
void Child::returnToMenus() {
    for (int steps = 0; player_.state() != ScreenState::Title; ++steps) {
        if (steps == mostStepsBack) throw std::runtime_error{"there is no way back"};
        waitForInput();
        goBack();
        rest();
        if (isChoosing(player_) && random_.oneIn(3)) return;
    }
}

void Child::relaunch() {
    earlierLaunches_ += player_.now();
    player_.relaunch();
    watch_.forgetVisits();
    if (trace_) trace_->launched();
}

void Child::goBack() {
    const ScreenState screen = player_.state();
    if (seesAlert(player_)) {
        player_.press("back");
    } else if (screen == ScreenState::ParentalGate || screen == ScreenState::RateMenu) {
        player_.tap(Vec2{1, 1});
    } else if (screen != ScreenState::Title) {
        wait(tickLength);  // The button may only just have begun to fade in.
        if (player_.takesInput()) pressBack(player_);
    }
    check();
}

void Child::hitAtOnce(Exits exits) {
    for (int hits = random_.oneIn(3) ? random_.between(2, 5) : 1; hits > 0; --hits) {
        masher_.move(exits);
        check();
    }
}

void Child::solve() {
    solver_.move();
    check();
}

void Child::wait(Duration span) {
    player_.wait(span);
    check();
}

void Child::waitForInput() {
    player_.waitUntil([this] { return player_.takesInput(); }, longestLock);
    check();
}

/// The trace goes first: the watch forgets what was heard.
void Child::check() {
    if (trace_) trace_->step();
    watch_.check();
}

void Child::rest() {
    waitForInput();
    wait(restTime);
    watch_.checkAtRest();
}

}  // namespace plumora
