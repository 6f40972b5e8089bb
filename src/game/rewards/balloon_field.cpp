/*
 * Spreads balloons in loose rows below the screen, moves them up frame by frame and tells which
 * can still be reached. Two speeds shared by the whole field grow with each frame, and a balloon's
 * own divisors turn them into its pace. Positions and popped flags live in the public vector,
 * where the celebration reads them and sets the flags.
 */
#include "game/rewards/balloon_field.h"

#include <algorithm>
#include <array>

#include "shell/metrics.h"

namespace plumora {
namespace {

constexpr std::array<BalloonClass, 3> balloonClasses{{{2, 1.8, 1.6}, {1.8, 1.5, 1.3}, {1.7, 1.3, 1.1}}};

constexpr int firstRowY = 420;
constexpr int rowHeight = 100;
constexpr int balloonsInARow = 3;
constexpr double sideMargin = 100;

constexpr int forwardCandidates = 9;
constexpr double forwardY = 410;

// Per frame.
constexpr double lift = 1.5;
constexpr Vec2 acceleration{0.0005, 0.008};

/// On the way up through this stretch, well below the screen, a balloon near a side turns inwards.
constexpr double turnBelowY = 650;
constexpr double turnAboveY = 700;
constexpr double turnMargin = 140;

constexpr double goneY = -100;

}  // namespace

BalloonField::BalloonField(int count, std::span<const Color> colors, const Rect& screen, Random& random)
    : screen_(screen) {
    const std::array<int, 3> sideEdges{static_cast<int>(screen.left + sideMargin), static_cast<int>(halfW),
                                       static_cast<int>(screen.right - sideMargin)};
    int side = random.between(0, 1);
    for (int index = 0; index < count; ++index, side = 1 - side) {
        // The added 1 leaves two balloons for the first row: indices 0 and 1 start between 420 and
        // 520, indices 2 to 4 between 520 and 620.
        const int rowY = firstRowY + rowHeight * ((index + 1) / balloonsInARow);
        Balloon balloon{random.pick(balloonClasses)};
        balloon.position.y = random.between(rowY, rowY + rowHeight);
        balloon.position.x = random.between(sideEdges.at(side), sideEdges.at(side + 1));
        balloon.direction = random.oneIn(2) ? -1 : 1;
        // `colors` must not be empty, since its size is the divisor here.
        balloon.rgb = colors[index % colors.size()];
        balloons.push_back(balloon);
    }
}

// Needs at least nine balloons, or at() throws.
void BalloonField::bringOneForward(Random& random) {
    balloons.at(random.between(0, forwardCandidates - 1)).position.y = forwardY;
}

void BalloonField::floatBalloons() {
    balloonSpeedX_ += acceleration.x;
    balloonSpeedY_ += acceleration.y;
    for (Balloon& balloon : balloons) {
        Vec2& at = balloon.position;
        // The direction is set, not flipped, so the several frames a balloon spends in this
        // stretch agree.
        if (at.y > turnBelowY && at.y < turnAboveY) {
            if (at.x > screen_.right - turnMargin) balloon.direction = -1;
            if (at.x < screen_.left + turnMargin) balloon.direction = 1;
        }
        at.x += balloon.direction * balloonSpeedX_ / balloon.divisors.floatSpeedX;
        // On the first frame the slowest class climbs (0.308 + 1.5) / 1.8, about 1 unit.
        at.y -= (balloonSpeedY_ + lift) / balloon.divisors.floatSpeedY;
    }
}

std::vector<int> BalloonField::inReach() const {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(balloons); ++index) {
        const Balloon& balloon = balloons[index];
        const bool onScreen = balloon.position.y > screen_.top && balloon.position.y < screen_.bottom;
        if (onScreen && !balloon.popped) indices.push_back(index);
    }
    return indices;
}

// Popped balloons fly on, so a field with only some popped still ends once the last one has passed
// goneY.
bool BalloonField::isOver() const {
    return std::ranges::all_of(balloons, &Balloon::popped) ||
           std::ranges::all_of(balloons, [](const Balloon& balloon) { return balloon.position.y < goneY; });
}

}  // namespace plumora
