/*
 * Compares the glyphs of numbers and equations with expected layouts written as short strings.
 * layoutOf flattens a glyph list into such a string, and both tests run a table through it, so a
 * failure shows a whole layout at once. For plain numbers the sideways shift is checked as well.
 */
#include "game/cards/glyphs.h"

#include <sstream>

#include <gtest/gtest.h>

namespace plumora {
namespace {

/// Each character with its x, and a bar between the rows.
std::string layoutOf(const Glyphs& glyphs) {
    std::ostringstream text;
    double y = 0;
    for (const Glyph& glyph : glyphs) {
        // exchange stores the new y and hands back the old one, so a bar is written just where the
        // row changes. A first row at y 0 gets none.
        if (std::exchange(y, glyph.position.y) != glyph.position.y) text << " |";
        text << ' ' << glyph.character << '@' << glyph.position.x;
    }
    // Drops the leading space. An empty glyph list would make substr throw.
    return text.str().substr(1);
}

TEST(Glyphs, CloseUpBesideAOneAndShiftToLookCentred) {
    // Two digits stand 27 apart in 25, and a 1 on either side takes off 3: 24 in 12 and 21, 21 in
    // 11. Three digits start from 20, hence 17 and 14. The shift is -3 for the numbers here that
    // begin with a 1 but do not end in one.
    const std::tuple<int, const char*, double> cases[]{{1, "1@0", 0},
                                                       {11, "1@0 1@21", 0},
                                                       {12, "1@0 2@24", -3},
                                                       {21, "2@0 1@24", 0},
                                                       {25, "2@0 5@27", 0},
                                                       {110, "1@0 1@14 0@31", -3},
                                                       {101, "1@0 0@17 1@34", 0},
                                                       {144, "1@0 4@17 4@37", -3}};
    for (const auto& [number, layout, offsetX] : cases) {
        EXPECT_EQ(layoutOf(numberGlyphs(number)), layout);
        EXPECT_EQ(numberOffsetX(number), offsetX) << number;
    }
}

TEST(Glyphs, WriteAnEquationOnesUnderOnes) {
    using enum Sign;
    // The second number is aligned by its last digit: in 144 x 1 both end at 42. Where it is the
    // longer one, as in 3 x 12, its first digit moves left of zero.
    const std::pair<Fact, const char*> cases[]{{{7, Times, 3}, "7@0 | x@-30 3@0"},
                                               {{3, Times, 12}, "3@0 | x@-40 1@-20 2@0"},
                                               {{84, DividedBy, 7}, "8@0 4@20 | /@-10 7@20"},
                                               {{20, DividedBy, 10}, "2@0 0@20 | /@-20 1@0 0@20"},
                                               {{144, Times, 1}, "1@0 4@20 4@42 | x@12 1@42"},
                                               {{144, DividedBy, 12}, "1@0 4@20 4@42 | /@2 1@20 2@42"}};
    for (const auto& [fact, layout] : cases) EXPECT_EQ(layoutOf(equationGlyphs(fact)), layout);
}

}  // namespace
}  // namespace plumora
