/*
 * Steps the quiz's time limit and draws the control that shows it. The constructor only reports
 * touches with a step of -1 or 1; it changes no value itself. The owner works out the new limit
 * with stepTimeLimit and hands it to show, which must also be called once at the start, as the
 * number begins empty.
 */
#include "menus/parents_menu/time_switch.h"

#include <algorithm>

#include "shell/save_data.h"

namespace plumora {
namespace {

constexpr Picture platePicture{"Images/UI/timeSwitch.png", {76, 28}};
constexpr Picture minusPicture{"Images/minus.png", {18, 18}};
constexpr Picture plusPicture{"Images/plus.png", {18, 18}};
constexpr double signOffsetX = 25;
constexpr Size signTouchSize{38, 27};

constexpr Label numberLabel{.size = 17, .color = colors::ink};
constexpr Label colonLabel{.position = {0, -3}, .size = 22, .color = colors::ink};
constexpr double colonGap = 2.5;  // To its centre. Any closer and this face's dots touch the number.

}  // namespace

// Zero stands for no limit while stepping, and a negative input counts as zero. So 1 with step -1
// gives 0 and returns noTimeLimit, no limit with step 1 gives 1, and 99 with step 1 is clamped
// back to 99.
int stepTimeLimit(int equationTimeLimit, int step) {
    const int seconds = std::clamp(std::max(equationTimeLimit, 0) + step, 0, longestTimeLimitSeconds);
    return seconds == 0 ? noTimeLimit : seconds;
}

TimeSwitch::TimeSwitch(Scope& scope, const Node& parent, Vec2 position, const Fonts& fonts,
                       const std::function<void(const TouchEvent& touch, int step)>& onTouch) {
    const Node control = parent.addGroup().setPosition(position);
    control.addImage(platePicture);
    for (const int step : {-1, 1}) {
        control.addImage(step < 0 ? minusPicture : plusPicture).setX(step * signOffsetX).setTint(colors::ink);
        const Node touchArea =
            control.addRectangle(signTouchSize).setX(step * signOffsetX).hide().setHitTestable();
        // The handler is copied into the listener, because the reference need not outlive the
        // constructor.
        scope.onTouch(touchArea, [onTouch, step](const TouchEvent& touch) { onTouch(touch, step); });
    }
    infinity_ = control.addText("∞", {std::string{systemFontBold}, 22}).setY(-2).setTint(colors::ink);
    value_ = control.addGroup();
    number_ = fonts.addLabel(value_, "", numberLabel);
    colon_ = fonts.addLabel(value_, ":", colonLabel);
}

void TimeSwitch::show(int equationTimeLimit) const {
    const bool hasLimit = equationTimeLimit != noTimeLimit;
    infinity_.setAlpha(hasLimit ? 0 : 1);
    value_.setAlpha(hasLimit ? 1 : 0);
    if (!hasLimit) return;
    number_.setText(std::to_string(equationTimeLimit));
    // The text must be set first, since the colon is placed by the new number's width.
    colon_.setX(number_.bounds().left - colonGap);
    // Centres colon and number as one: if together they span -14 to 10, their centre is -2 and the
    // group moves to 2.
    value_.setX(-united(number_.bounds(), colon_.bounds()).centre().x);
}

}  // namespace plumora
