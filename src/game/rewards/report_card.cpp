/*
 * Builds the two kinds of result card from pictures and labels. The percentage card keeps its
 * meter and figure nodes so that show() can redraw both for each step of a count, while the
 * mastered card is laid out once and never changed.
 */
#include "game/rewards/report_card.h"

#include <string>

#include "shell/metrics.h"

namespace plumora {
namespace {

constexpr Picture reportCard{"Images/UI/reportCard.png", {244, 84}};
constexpr Picture meterPicture{"Images/UI/meter.png", {244, 12}};
constexpr Vec2 meterPosition = center + Vec2{0, 22};
constexpr Vec2 figuresPosition = center + Vec2{0, -98};
constexpr Label timeLabel{.position = center + Vec2{0, -15}, .size = 23};

constexpr Picture reportCardMastered{"Images/UI/reportCardMastered.png", {472, 88}};
constexpr Label rangeLabel{.position = {-168, 10}, .size = 40, .color = colors::black};
constexpr Label multiplierLabel{.position = {-168, -22}, .size = 15, .color = colors::ink};
constexpr Label cardsLabel{.position = {-30, -2}, .size = 30};

// A range without an end gives just its start: 3 to 5 reads "3-5", a lone 7 reads "7".
std::string textOf(const FactRange& range) {
    std::string text = std::to_string(range.startRange);
    if (range.endRange) text.append("-").append(std::to_string(*range.endRange));
    return text;
}

}  // namespace

PercentReport::PercentReport(const Node& parent, const Fonts& fonts, const PercentResult& result,
                             Color meterColor) {
    parent.addImage(reportCard).setPosition(center);
    meter_ = parent.addImage(meterPicture).setPosition(meterPosition).setTint(meterColor);
    figures_ = parent.addGroup().setPosition(figuresPosition);
    gameOverPercent_ = fonts.addLabel(figures_, "", {.size = 100});
    fonts.addLabel(parent, result.line, timeLabel);
    // Has to come last, since it writes to the label and masks the meter made above.
    show(0);
}

// The meter is cut off by a mask, not scaled, so its picture keeps its shape. At 75 percent the
// mask is 244 * 75 / 100 = 183 wide, measured from the left edge.
void PercentReport::show(int percent) const {
    gameOverPercent_.setText(std::to_string(percent) + "%");
    Rect meterMask = Rect::around({}, meterPicture.size);
    meterMask.right = meterMask.left + meterPicture.size.width * percent / 100;
    meter_.setMask(meterMask);
}

// Any sign other than Times is labelled as a divisor.
void addMasteredReport(const Node& parent, const Fonts& fonts, const MasteredResult& result) {
    parent.addImage(reportCardMastered);
    fonts.addLabel(parent, textOf(result.range), rangeLabel);
    fonts.addLabel(parent, std::to_string(result.numCardsInStack) + " Cards", cardsLabel);
    fonts.addLabel(parent, result.matchingSign == Sign::Times ? "MULTIPLIER" : "DIVISOR", multiplierLabel);
}

}  // namespace plumora
