/*
 * Builds a question as a row of separate nodes in one group: operand, sign, operand, equals sign
 * and empty slot. The row keeps a handle on the slot alone, so that others can find its place on
 * screen or hide it once an answer lands there.
 */
#include "drills/quiz/equation_row.h"

#include <array>
#include <string>

#include "shell/metrics.h"

namespace plumora {
namespace {

constexpr double chalkSize = 90;
constexpr std::array<Color, 2> chalkColors{{{255, 254, 169}, {158, 224, 255}}};

constexpr Picture divisionSymbol{"Images/UI/divisionSymbol.png", {40, 52}};
constexpr Picture blankSlot{"Images/UI/blankCard.png", {65, 79}};

constexpr double firstOperandX = -180;
constexpr double signX = -90;
constexpr double secondOperandX = 0;
constexpr double equalsX = 90;
constexpr double answerX = 180;
constexpr double slotDrop = 5;
constexpr double divisionSymbolDrop = 10;
/// Before a one-digit divisor the sign moves over, to make room for the dividend.
constexpr double shortDivisorShift = 25;

constexpr double rowY = halfH - 90;
constexpr double androidRowY = halfH - 100;

}  // namespace

EquationRow::EquationRow(Node equationGroup, Fact question, Random& random, const Fonts& fonts,
                         bool isAndroid)
    : equationGroup_(std::move(equationGroup)) {
    // Picked once for the row, so the texts and the division symbol share one colour.
    const Color color = random.pick(chalkColors);
    const auto write = [&](std::string text, double x) {
        equationGroup_.addText(std::move(text), fonts.chalk(chalkSize)).setX(x).setTint(color);
    };
    write(std::to_string(question.first), firstOperandX);
    if (question.sign == Sign::Times) {
        write("x", signX);
    } else {
        // For 56 divided by 7 the symbol stands at -90 + 25 = -65; with a divisor of 10 or more it
        // stays at -90.
        const double x = signX + (question.second < 10 ? shortDivisorShift : 0);
        equationGroup_.addImage(divisionSymbol).setPosition({x, divisionSymbolDrop}).setTint(color);
    }
    write(std::to_string(question.second), secondOperandX);
    write("=", equalsX);
    underlineThreeImage_ = equationGroup_.addImage(blankSlot).setPosition({answerX, slotDrop});

    // An unseen slot under the first operand balances the answer's, so that short questions all stand alike.
    equationGroup_.addRectangle(blankSlot.size).setPosition({firstOperandX, slotDrop}).hide();
    // Centring depends on the children, so it comes after the last of them has been added.
    equationGroup_.centreOnChildren().setPosition({halfW, isAndroid ? androidRowY : rowY});
}

}  // namespace plumora
