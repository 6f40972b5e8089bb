#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/time/scope.h"

namespace plumora {

struct BurstStyle {
    double size = 0;
    int count = 0;
};

inline constexpr BurstStyle bigBurst{43, 26};
inline constexpr BurstStyle smallBurst{32, 10};

/// Confetti. It outlives the game that threw it, and falls on over the menus.
class Particles {
public:
    Particles(Timeline& timeline, Node explosions, Random& random)
        : scope_(timeline), explosions_(std::move(explosions)), random_(random) {}

    /// Throws a burst from a point of the screen, in front of everything.
    void newEmitter(Vec2 origin, BurstStyle style);

private:
    struct Particle {
        Node image;
        Vec2 speed;  ///< Per frame.
    };

    struct Burst {
        Node group;
        std::vector<Particle> particles;
        bool fallen = false;
    };

    void moveParticles();

    Scope scope_;
    Node explosions_;
    Random& random_;
    std::vector<Burst> bursts_;
};

}  // namespace plumora
