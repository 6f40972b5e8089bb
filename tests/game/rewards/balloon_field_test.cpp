/*
 * Checks the celebration's balloons as plain numbers: where they start, how they rise and when the
 * flight is over. A new field lies below the screen; bringOneForward() lifts one balloon to just
 * under the edge, floatBalloons() moves them on by a frame, and inReach() gives the indices of
 * those that can be popped. y grows downwards, so a rising balloon's y falls.
 */
#include "game/rewards/balloon_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "shell/metrics.h"

namespace plumora {
namespace {

using testing::IsEmpty;

// Seven different values, so a colour out of turn shows up in the comparison.
const std::array<Color, 7> colorsTable{
    {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}}};
/// A screen wider than the content area, as on a phone.
constexpr Rect wideScreen{-80, 0, 592, 384};

/// The numbers, from 1, of the balloons that start outside their row or beyond the side margins.
std::vector<int> misplaced(const BalloonField& field) {
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(field.balloons); ++number) {
        const Vec2 at = field.balloons[number - 1].position;
        // Whole division makes the rows: 1 and 2 start from 420, 3 to 5 from 520, 6 to 8 from 620.
        const int lowestY = 420 + 100 * (number / 3);
        const bool inRow = at.y >= lowestY && at.y <= lowestY + 100;
        const bool inMargins = at.x >= wideScreen.left + 100 && at.x <= wideScreen.right - 100;
        if (!inRow || !inMargins) numbers.push_back(number);
    }
    return numbers;
}

/// The numbers of the balloons that start on the same half of the screen as the one before.
std::vector<int> besideTheLast(const BalloonField& field) {
    std::vector<int> numbers;
    for (int number = 2; number <= std::ssize(field.balloons); ++number) {
        const double x = field.balloons[number - 1].position.x;
        const double lastX = field.balloons[number - 2].position.x;
        // The product is positive when both lie on the same side of the middle; a balloon exactly
        // on it counts for neither side.
        if ((x - halfW) * (lastX - halfW) > 0) numbers.push_back(number);
    }
    return numbers;
}

std::vector<Color> coloursOf(const BalloonField& field) {
    std::vector<Color> colours;
    for (const Balloon& balloon : field.balloons) colours.push_back(balloon.rgb);
    return colours;
}

TEST(BalloonField, LiesBelowTheScreenInRowsOnAlternateHalvesWithTheColoursInTurn) {
    for (int count = 10; count <= 30; ++count) {
        SCOPED_TRACE(count);
        Random random{static_cast<std::uint64_t>(count)};
        const BalloonField field{count, colorsTable, wideScreen, random};
        std::vector<Color> inTurn;
        inTurn.reserve(count);
        for (int index = 0; index < count; ++index) inTurn.push_back(colorsTable.at(index % 7));

        EXPECT_THAT(misplaced(field), IsEmpty());
        EXPECT_THAT(besideTheLast(field), IsEmpty());
        EXPECT_EQ(coloursOf(field), inTurn);
    }
}

TEST(BalloonField, OneOfTheFirstNineIsBroughtUpToTheEdgeAndTheLargerRiseFaster) {
    Random random{3};
    BalloonField field{12, colorsTable, wideScreen, random};
    field.bringOneForward(random);
    const auto firstNine = std::span{field.balloons}.first(9);
    // The others start at 420 or further down, so 410 marks the one lifted; that is still below
    // the screen, which ends at 384.
    EXPECT_EQ(std::ranges::count(firstNine, 410.0, [](const Balloon& b) { return b.position.y; }), 1);
    EXPECT_THAT(field.inReach(), IsEmpty());

    const BalloonField before = field;
    for (int frame = 0; frame < 60; ++frame) field.floatBalloons();
    std::vector<std::pair<double, double>> riseBySize;
    for (std::size_t index = 0; index < field.balloons.size(); ++index) {
        riseBySize.emplace_back(
            field.balloons[index].divisors.size,
            std::round(before.balloons[index].position.y - field.balloons[index].position.y));
    }
    // The size here is a divisor: the smaller it is, the larger the balloon and the faster its
    // rise. Sorted by it, the rises must never increase, and rounding evens out tiny differences
    // between balloons of one size.
    std::ranges::sort(riseBySize);
    EXPECT_TRUE(std::ranges::is_sorted(riseBySize, std::greater{}, &std::pair<double, double>::second));
    EXPECT_GT(riseBySize.back().second, 0);
}

TEST(BalloonField, IsOverWhenAllHaveFlownOffTheTopOrAllArePopped) {
    Random random{5};
    BalloonField field{10, colorsTable, wideScreen, random};
    field.bringOneForward(random);
    for (int frame = 0; frame < 60; ++frame) field.floatBalloons();
    const std::vector<int> onScreen = field.inReach();
    // The front() calls below need at least one balloon in view, which the lifted one should be
    // after 60 frames.
    ASSERT_THAT(onScreen, testing::Not(IsEmpty()));
    field.balloons[onScreen.front()].popped = true;
    EXPECT_THAT(field.inReach(), testing::Not(testing::Contains(onScreen.front())));

    int frames = 0;
    for (; !field.isOver() && frames < 3600; ++frames) field.floatBalloons();
    // This takes in the popped balloon too, so it has to keep rising like the rest.
    EXPECT_TRUE(std::ranges::all_of(field.balloons, [](const Balloon& b) { return b.position.y < -100; }));

    BalloonField popped{10, colorsTable, wideScreen, random};
    for (Balloon& balloon : popped.balloons) balloon.popped = true;
    // No frame has passed, so popping alone ends the flight.
    EXPECT_TRUE(popped.isOver());
}

}  // namespace
}  // namespace plumora
