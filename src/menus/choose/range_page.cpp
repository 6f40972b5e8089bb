/*
 * Lays out the range screen as a grid of numbered buttons, each labelled with a number or a span
 * such as 2-5. The game kind decides between the multiplier or divisor page and the page of value
 * ranges, and the sign decides wording or voices. Button ids count from 1 in the order of the
 * range table; position, voice and focus links all hang on that order, and so does applyChoice
 * when it looks up the pressed range.
 */
#include "menus/choose/range_page.h"

#include <array>

#include "menus/choose/screen_flow.h"

namespace plumora {
namespace {

/// Buttons of one shape, filled in row by row.
struct Grid {
    std::string_view file;
    ButtonShape shape;
    // Ids are laid out relative to this one, so a grid can start in the middle of a page's
    // numbering.
    int firstId;
    int columns;
    Vec2 firstOffset;  ///< From the centre of the screen.
    Vec2 pitch;
};

constexpr Grid singlesGrid{"Images/UI/multiplierSmallButtonBG.png",
                           {{107, 52}, {"Images/UI/controllerMultiplierButtonCursor.png", {143, 88}}},
                           1,
                           4,
                           {-180, -96},
                           {120, 65}};
// Takes over the numbering at 13, after the three rows of four in singlesGrid.
constexpr Grid spansRow{"Images/UI/multiplierBigButtonBG.png",
                        {{144, 52}, {"Images/UI/controllerMultiplierRangeButtonCursor.png", {180, 88}}},
                        13,
                        3,
                        {-163, 125},
                        {163, 0}};
constexpr Grid valuesGrid{"Images/UI/rangeButtonBG.png",
                          {{138, 67}, {"Images/UI/controllerRangeButtonCursor.png", {174, 103}}},
                          1,
                          3,
                          {-155, -78},
                          {155, 85.5}};

// Up, down, left, right; laid out like the buttons. Every row and every column wraps around.
// clang-format off
constexpr std::array<FocusLinks, 15> fifteenButtonOrder{{
    {13, 5,  4,  2},  {14, 6,  1, 3},   {15, 7,  2,  4},  {15, 8,  3,  1},
    {1,  9,  8,  6},  {2,  10, 5, 7},   {3,  11, 6,  8},  {4,  12, 7,  5},
    {5,  13, 12, 10}, {6,  14, 9, 11},  {7,  15, 10, 12}, {8,  15, 11, 9},
    {9,  1,  15, 14},          {10, 2, 13, 15},           {11, 3,  14, 13},
}};
// Numbers are button ids from 1. From button 1, up leads to 7 at the foot of its column and left
// to 3 at the end of its row.
constexpr std::array<FocusLinks, 9> nineButtonOrder{{
    {7, 4, 3, 2}, {8, 5, 1, 3}, {9, 6, 2, 1},
    {1, 7, 6, 5}, {2, 8, 4, 6}, {3, 9, 5, 4},
    {4, 1, 9, 8}, {5, 2, 7, 9}, {6, 3, 8, 7},
}};
// clang-format on

constexpr DigitSpacing usualSpacing{0.65, 27};
constexpr DigitSpacing tightSpacing{0.5, 20};

// Distances from the start's last digit to the hyphen, and from the hyphen to where the end number
// begins.
struct HyphenGaps {
    double before;
    double after;
};

// Chosen by the end number alone: 9 gives 30 and 33, 12 gives 27 and 28, 100 gives 20 and 20.
HyphenGaps hyphenGaps(int end) {
    if (end < 10) return {30, 33};
    return end < 100 ? HyphenGaps{27, 28} : HyphenGaps{20, 20};
}

Glyphs rangeButtonNumbers(const FactRange& range) {
    // Both conditions are needed, so a start below 10 keeps the usual spacing even if the end has
    // three digits; its hyphen gaps are still the narrowest ones.
    const bool isLong = range.startRange >= 10 && range.last() >= 100;
    const DigitSpacing spacing = isLong ? tightSpacing : usualSpacing;
    Glyphs glyphs;
    appendDigits(glyphs, range.startRange, 0, spacing);
    if (range.endRange) {
        const HyphenGaps gaps = hyphenGaps(*range.endRange);
        // Measured from the last digit placed, so a start of two digits pushes the hyphen along.
        // With that digit at 0 and an end of 9, the hyphen stands at 30 and the end begins at 63.
        const double hyphenX = glyphs.back().position.x + gaps.before;
        glyphs.push_back({'-', {hyphenX, 0}, spacing.scale});
        appendDigits(glyphs, *range.endRange, hyphenX + gaps.after, spacing);
    }
    return glyphs;
}

ChooseButton rangeButton(const Grid& grid, int id, const FactRange& range, Clip voice) {
    // Id 7 in singlesGrid gives column 6 % 4 = 2 and row 6 / 4 = 1, so its offset from the centre
    // is -180 + 240 = 60 across and -96 + 65 = -31 down. An id below firstId would give a negative
    // column.
    const int column = (id - grid.firstId) % grid.columns;
    const int row = (id - grid.firstId) / grid.columns;
    const Vec2 position = center + grid.firstOffset + Vec2{column * grid.pitch.x, row * grid.pitch.y};
    return {{ButtonName::Range, id}, grid.file, grid.shape, position, voice, rangeButtonNumbers(range)};
}

ChoosePage multipliersPage(std::span<const FactRange> ranges, bool isTimes) {
    ChoosePage page{.caption = isTimes ? "CHOOSE A MULTIPLIER" : "CHOOSE A DIVISOR",
                    .secondCaption = isTimes ? "OR CHOOSE A MULTIPLIER RANGE" : "OR CHOOSE A DIVISOR RANGE",
                    .focusOrder = fifteenButtonOrder};
    for (int id = 1; const FactRange& range : ranges) {
        // Having an end is what sends a range to spansRow. The table must therefore list the
        // single numbers as ids 1 to 12 and the spans from 13 on, or buttons land outside their
        // places.
        page.buttons.push_back(rangeButton(range.endRange ? spansRow : singlesGrid, id, range,
                                           clips::multiplierButtonSounds(id)));
        ++id;
    }
    return page;
}

ChoosePage valuesPage(std::span<const FactRange> ranges, bool isTimes) {
    const auto voiceOf = isTimes ? clips::rangeButtonSounds : clips::rangeButtonSoundsDivision;
    ChoosePage page{.caption = "CHOOSE A RANGE", .focusOrder = nineButtonOrder};
    for (int id = 1; const FactRange& range : ranges) {
        page.buttons.push_back(rangeButton(valuesGrid, id, range, voiceOf(id)));
        ++id;
    }
    return page;
}

}  // namespace

ChoosePage rangePage(const GameSelection& selection) {
    // The test must agree with the one in rangesFor: the nine links of valuesPage would not cover
    // a table of fifteen ranges.
    const auto makePage =
        selection.gameplayName == GameKind::EquationsToEquations ? valuesPage : multipliersPage;
    ChoosePage page = makePage(rangesFor(selection), selection.matchingSign == Sign::Times);
    // Only the press moves to another channel; names spoken by the focus keep the default one.
    page.channels.press = Channel::ChoiceName;
    page.isGrid = true;
    return page;
}

}  // namespace plumora
