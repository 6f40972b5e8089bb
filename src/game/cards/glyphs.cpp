/*
 * Turns numbers and facts into lists of placed characters, and such lists into tinted pictures.
 * The layouts start from an x of 0 and care just for the distances between glyphs, because
 * `addGlyphs` centres the finished group on its children.
 */
#include "game/cards/glyphs.h"

#include <array>
#include <string>

#include "shell/colors.h"

namespace plumora {
namespace {

constexpr Size glyphSize{50, 50};
constexpr double kerningBesideOne = 3;

/// By the number of digits.
constexpr std::array<DigitSpacing, 3> numberSpacings{{{0.8, 0}, {0.73, 27}, {0.5, 20}}};

constexpr double columnDigitScale = 0.55;
constexpr double columnSignScale = 0.6;
constexpr double secondRowY = 33;
/// The top row starts at 0; the row below ends under its last digit.
constexpr std::array<double, 4> columnsX{-20, 0, 20, 42};
/// By the digits of the first operand, then of the second.
constexpr std::array<std::array<double, 2>, 3> signsX{{{-30, -40}, {-10, -20}, {12, 2}}};

std::string fileOf(char character) {
    switch (character) {
        case 'x': return "Images/multiply.png";
        case '/': return "Images/divide.png";
        case '-': return "Images/minus.png";
        // A digit becomes part of the file name: '7' gives "Images/7Digit.png".
        default: return std::string{"Images/"} + character + "Digit.png";
    }
}

void appendColumnRow(Glyphs& glyphs, std::string_view digits, std::size_t onesColumn, double y) {
    // Counts back from the ones column so that the last digit lands on it. Below a two-digit
    // number the ones column is 2, so "4" starts there, at x 20, and "12" starts at column 1, at x
    // 0. A row may reach one column left of the top row, to x -20.
    std::size_t column = onesColumn + 1 - digits.size();
    for (const char digit : digits) glyphs.push_back({digit, {columnsX.at(column++), y}, columnDigitScale});
}

}  // namespace

void appendDigits(Glyphs& glyphs, int number, double x, DigitSpacing spacing) {
    const auto kerning = [](char digit) { return digit == '1' ? kerningBesideOne : 0; };
    char previous = '\0';
    for (const char digit : std::to_string(number)) {
        // Each 1 in a pair takes 3 off the step: at a step of 27, "23" is set 27 apart, "12" 24
        // and "11" 21.
        if (previous != '\0') x += spacing.step - kerning(previous) - kerning(digit);
        glyphs.push_back({digit, {x, 0}, spacing.scale});
        previous = digit;
    }
}

Glyphs numberGlyphs(int number) {
    Glyphs glyphs;
    // The number of digits picks the spacing; text longer than three characters makes `at` throw.
    appendDigits(glyphs, number, 0, numberSpacings.at(std::to_string(number).size() - 1));
    return glyphs;
}

double numberOffsetX(int number) {
    const std::string digits = std::to_string(number);
    // A 1 at both ends balances itself, so 12 moves 3 to the left, while 1, 11 and 21 stay.
    return digits.front() == '1' && digits.back() != '1' ? -kerningBesideOne : 0;
}

Glyphs equationGlyphs(Fact fact) {
    const std::string first = std::to_string(fact.first);
    const std::string second = std::to_string(fact.second);
    const double signX = signsX.at(first.size() - 1).at(second.size() - 1);
    Glyphs glyphs;
    appendColumnRow(glyphs, first, first.size(), 0);
    glyphs.push_back({fact.sign == Sign::Times ? 'x' : '/', {signX, secondRowY}, columnSignScale});
    // Passes the length of the first operand, not its own, which is what puts ones under ones.
    appendColumnRow(glyphs, second, first.size(), secondRowY);
    return glyphs;
}

Node addGlyphs(const Node& parent, const Glyphs& glyphs) {
    const Node group = parent.addGroup();
    for (const Glyph& glyph : glyphs) {
        group.addImage({fileOf(glyph.character)}, glyphSize)
            .setPosition(glyph.position)
            .setScale(glyph.scale)
            .setTint(colors::ink);
    }
    return group.centreOnChildren();
}

}  // namespace plumora
