#pragma once

#include "support/player/player.h"

namespace plumora {

/// Whether a move may be one that leaves the game that is being played.
enum class Exits { Spared, Allowed };

/// The child at its wildest: it hits what it sees, and now and then what it does not.
class Masher {
public:
    Masher(Player& player, Random& random) : player_(player), random_(random) {}

    /// One touch, drag, key or push of the stick. No time passes.
    void move(Exits exits);

private:
    Vec2 aim(Exits exits);
    Vec2 anywhere();
    void drag(Exits exits);
    void hitKey(Exits exits);
    void hitStrangeKey();
    void pushStick();

    Player& player_;
    Random& random_;
};

}  // namespace plumora
