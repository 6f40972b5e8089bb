/*
 * Throws bursts of confetti and lets them fall. A burst is a group of images that start at one
 * point with random tilt and speed; a frame callback then adds gravity, moves and spins them.
 * Bursts leave the list once they are far below the screen, and the callbacks end with the last
 * one.
 */
#include "game/frame/particles.h"

#include <algorithm>

namespace plumora {
namespace {

constexpr std::string_view confettiFile = "Images/confettiParticle.png";

// Per frame.
constexpr Vec2 lowestSpeed{-4, -16};
constexpr Vec2 highestSpeed{4, 6};
constexpr double gravity = 0.5;
constexpr double spinDegrees = 3;

/// When the fastest particle of a burst gets this far, the slowest is well off the screen too.
constexpr double removalY = 5000;

}  // namespace

void Particles::newEmitter(Vec2 origin, BurstStyle style) {
    Burst burst{explosions_.toFront().addGroup()};
    for (int made = 0; made < style.count; ++made) {
        const Node image = burst.group.addImage(Picture{confettiFile, {style.size, style.size}});
        image.setPosition(origin).setRotation(random_.uniform(0, 360));
        const Vec2 speed{random_.uniform(lowestSpeed.x, highestSpeed.x),
                         random_.uniform(lowestSpeed.y, highestSpeed.y)};
        burst.particles.push_back({image, speed});
    }
    bursts_.push_back(std::move(burst));
    scope_.everyFrame([this] { moveParticles(); });
}

void Particles::moveParticles() {
    for (Burst& burst : bursts_) {
        for (auto& [image, speed] : burst.particles) {
            speed.y += gravity;
            image.moveBy(speed).setRotation(image.rotation() + spinDegrees);
            // One particle past the limit marks its whole burst. From y 0, a start speed of 6
            // reaches 5037.5 after 130 moves, while one of -16 has come to 2177.5.
            burst.fallen = burst.fallen || image.y() > removalY;
        }
    }
    // Erasing waits until the loops are done, as it would invalidate their iterators. One burst
    // goes per call; another that has fallen keeps its flag for the next.
    if (const auto fallen = std::ranges::find_if(bursts_, &Burst::fallen); fallen != bursts_.end()) {
        fallen->group.remove();
        bursts_.erase(fallen);
    }
    if (bursts_.empty()) scope_.clear();
}

}  // namespace plumora
