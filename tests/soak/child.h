#pragma once

#include "soak/masher.h"
#include "soak/solver.h"
#include "soak/trace.h"
#include "soak/watch.h"

namespace plumora {

/// A child who hits everything. It goes from one whim to the next: wild moves find the faults, good ones lead
/// deep into the games, and in between it makes sure that the game has survived. A broken promise throws.
class Child {
public:
    /// A `trace`, when given, is told of every step.
    Child(Player& player, int seed, Trace* trace = nullptr) : player_(player), random_(seed), trace_(trace) {}

    void playFor(Duration span);

private:
    // The whims.
    void followWhim();
    void romp(Exits exits);
    void pounce();
    void walkAway();
    void winLevels();
    void returnToMenus();
    void relaunch();

    void winLevel();
    void goBack();
    void hitAtOnce(Exits exits);
    void solve();
    void wait(Duration span);
    void waitForInput();
    void rest();
    void check();

    Player& player_;
    Random random_;
    Masher masher_{player_, random_};
    Solver solver_{player_, random_};
    Watch watch_{player_};
    Trace* trace_;
    Duration earlierLaunches_{};
};

}  // namespace plumora
