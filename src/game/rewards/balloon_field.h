#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/random.h"

namespace plumora {

/// Divisors of a balloon's size and of the speeds that all share: the larger a balloon, the faster it is.
struct BalloonClass {
    double size = 1;
    double floatSpeedY = 1;
    double floatSpeedX = 1;
};

struct Balloon {
    BalloonClass divisors;
    Vec2 position;
    int direction = 1;  ///< -1 drifts left, 1 right.
    Color rgb;
    bool popped = false;
};

/// Where the balloons of a celebration are, and how they fly.
class BalloonField {
public:
    /// Lays `count` balloons out below `screen`, in rows, taking the colours by turns.
    BalloonField(int count, std::span<const Color> colors, const Rect& screen, Random& random);

    /// Moves one of the first balloons up to just below the screen, so that the wait for them is short.
    void bringOneForward(Random& random);
    /// One frame of flight.
    void floatBalloons();

    /// The indices of the whole balloons whose centres are on screen.
    std::vector<int> inReach() const;
    /// All are popped, or all have flown off the top.
    bool isOver() const;

    std::vector<Balloon> balloons;

private:
    Rect screen_;
    double balloonSpeedY_ = 0.3;
    double balloonSpeedX_ = 0;
};

}  // namespace plumora
