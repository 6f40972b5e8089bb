/*
 * Builds the parents menu once, parked off to the right, and slides it in and out as one group.
 * Its rows are switches bound to fields of the saved data, a stepper for the quiz time limit and,
 * where promos are enabled, links. Touches on the switches and the stepper pass through
 * menuToggleTouched, which clicks, makes the change and saves. Link and back buttons arrive
 * through press instead.
 */
#include "menus/parents_menu/parents_menu.h"

#include <array>

#include "menus/title/rating_window.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr double parkedX = screenW + 200;
constexpr double labelX = halfW - 180;
constexpr double controlX = screenH / 0.96;
constexpr double rowPitch = 30;
constexpr double linksGap = 46.5;

constexpr double labelSize = 23;
constexpr double labelDrop = 2.5;
constexpr double androidLabelLift = 52;

constexpr Picture stripesPicture{"Images/UI/stripesWide.png", {wideW, 90}};
constexpr Picture goPicture{"Images/UI/goButton.png", {77, 27}};
constexpr double switchHeight = 25;

constexpr Duration backFadeTime = 1450ms;

// Ties a label to the saved field it flips, so one more switch needs only one more row in the
// table.
struct SwitchRow {
    const char* text;
    // An empty value counts as off: it is shown as off, and the first flip turns it on.
    std::optional<bool> SavedData::*field;
    double width = 74.5;
};

constexpr std::array<SwitchRow, 4> switchRows{{
    {"Music", &SavedData::enableMusic, 74},
    {"Voice", &SavedData::enableVoice},
    {"Sound Effects", &SavedData::enableSounds},
    {"Promos", &SavedData::enablePromo},
}};

struct LinkRow {
    const char* text;
    ButtonName name;
};

constexpr std::array<LinkRow, 3> linkRows{{
    {"More Apps", ButtonName::MoreApps},
    {"Privacy Policy", ButtonName::PrivacyPolicy},
    {"Write a Review", ButtonName::RateApp},
}};

}  // namespace

ParentsMenu::ParentsMenu(Shell& shell, Links& links, const PromoLinks& promoLinks, Callback back)
    : shell_(shell), links_(links), promoLinks_(promoLinks), back_(std::move(back)), scope_(shell.timeline) {
    // The stripes belong to the stage and not to the sliding group, so they fade in place while
    // the rows slide.
    addStripes();
    parentsMenuGroup_ = shell.layers.parentsMenuGroup.setX(parkedX).hide().toFront();
    // With links the rows start higher, to leave room below. Four switches at a pitch of 30 put
    // the time row 120 below the first, and the links begin another 46.5 further down.
    double y = shell.variant.promoEnabled ? screenH / 5 : screenH / 3.12;
    for (const SwitchRow& row : switchRows) {
        addSwitchRow(row.text, row.field, row.width, y);
        y += rowPitch;
    }
    addTimeRow(y);
    if (shell.variant.promoEnabled) addLinkRows(y + linksGap);
}

void ParentsMenu::open() {
    scope_.tween(stripes_, fadeIn());
    scope_.tween(parentsMenuGroup_, {.x = 0, .alpha = 1});
    shell_.band.moveLow(slideTime);
    shell_.buttons.showBack(backFadeTime);
    // Given the same 1450 ms as the fade of the back button, so both follow one constant.
    shell_.screen.parentsMenuOpening(scope_, backFadeTime);
}

void ParentsMenu::press(ButtonName name) {
    switch (name) {
        case ButtonName::MoreApps: followLink(promoLinks_.moreURL); break;
        case ButtonName::PrivacyPolicy: followLink(promoLinks_.privacyPolicy); break;
        case ButtonName::RateApp:
            // Noted on the press itself, before the link opens, whether or not a review is then
            // written.
            RatingWindow::noteReviewed(shell_.saveData);
            followLink(promoLinks_.rateThisAppURL);
            break;
        case ButtonName::Back:
            close();
            back_();
            shell_.sounds.playClick();
            break;
        default: break;
    }
}

void ParentsMenu::followLink(const std::string& url) {
    links_.open(url);
    const StoreName store = shell_.variant.appStore;
    // For these three stores the click goes through the one-shot call, for all others through the
    // usual one.
    if (store == StoreName::GooglePlay || store == StoreName::Samsung || store == StoreName::Amazon) {
        shell_.sounds.playOneShotClick();
    } else {
        shell_.sounds.playClick();
    }
}

void ParentsMenu::close() {
    // The rows are kept, only hidden and parked, so the next open slides the same group in again.
    scope_.tween(stripes_, fadeOut());
    scope_.tween(parentsMenuGroup_, {.x = parkedX, .alpha = 0});
    shell_.buttons.hideBack();
}

void ParentsMenu::addStripes() {
    stripes_ = shell_.layers.stage.addGroup().setX(halfW).hide();
    // Must follow the same flag as the starting height of the rows, or the stripes no longer lie
    // behind them: two stripes with links, one without.
    if (shell_.variant.promoEnabled) {
        stripes_.addImage(stripesPicture).setY(screenH / 2.8);
        stripes_.addImage(stripesPicture).setY(screenH / 1.405);
    } else {
        stripes_.addImage(stripesPicture).setY(screenH / 2.1);
    }
}

// The left edge is the anchor, so texts of any length line up at labelX. The drop shifts only the
// label and leaves the control on the row's own height.
void ParentsMenu::addLabel(const char* text, double y, double size, double drop) const {
    shell_.fonts
        .addLabel(parentsMenuGroup_, text,
                  {.position = {labelX, y + drop}, .size = size, .androidLift = androidLabelLift})
        .setAnchor({0, 0.5});
}

void ParentsMenu::addSwitchRow(const char* text, Switch field, double width, double y) {
    addLabel(text, y, labelSize, labelDrop);
    const Node control = parentsMenuGroup_.addGroup().setPosition({controlX, y});
    // Both pictures lie in the same place, and the alpha decides which one is seen.
    const Node on = control.addImage(Picture{"Images/UI/onButton.png", {width, switchHeight}});
    const Node off = control.addImage(Picture{"Images/UI/offButton.png", {width, switchHeight}});
    // Reads the saved field anew each time, so the picture cannot drift from the data. The nodes
    // are captured by value because the touch listener uses them long after this method has
    // returned.
    const auto mirror = [this, field, on, off] {
        on.setAlpha(shell_.savedData().*field == true ? 1 : 0);
        off.setAlpha(1 - on.alpha());
    };
    mirror();
    scope_.onTouch(control, [this, field, mirror](const TouchEvent& touch) {
        menuToggleTouched(touch, [this, field, mirror] {
            // The flip comes first, since mirror shows what is stored.
            flip(field);
            mirror();
        });
    });
}

void ParentsMenu::addTimeRow(double y) {
    addLabel("Quiz Equation Time Limit", y, 21, 3);
    // The control reports only a step; the value is held in the saved data, and show brings the
    // control up to date, here for the first time.
    timeSwitch_.emplace(scope_, parentsMenuGroup_, Vec2{controlX, y}, shell_.fonts,
                        [this](const TouchEvent& touch, int step) {
                            menuToggleTouched(touch, [this, step] { stepTime(step); });
                        });
    timeSwitch_->show(shell_.savedData().equationTimeLimit);
}

void ParentsMenu::addLinkRows(double y) const {
    for (const LinkRow& row : linkRows) {
        // Skipped before y moves on, so a row left out leaves no gap, wherever it stands in the
        // table.
        if (row.name == ButtonName::RateApp && shell_.variant.appStore == StoreName::Samsung) continue;
        addLabel(row.text, y, labelSize, labelDrop);
        shell_.buttons.connect(parentsMenuGroup_.addImage(goPicture).setPosition({controlX, y}), {row.name});
        y += rowPitch;
    }
}

void ParentsMenu::menuToggleTouched(const TouchEvent& touch, const Callback& change) {
    // The change is made only when the touch begins, so one tap flips a switch once and not again
    // on release. The save comes after it, so it takes in the new value.
    if (touch.phase == TouchPhase::Began) {
        shell_.sounds.playClick();
        change();
    }
    shell_.saveData.save();
}

void ParentsMenu::flip(Switch field) {
    // Compared with true and not negated, because an empty optional has to become true.
    const bool on = shell_.savedData().*field != true;
    shell_.savedData().*field = on;
    // Music is the one switch applied to a channel here, so that a change is heard at once; for
    // the others only the stored field changes.
    if (field == &SavedData::enableMusic) shell_.sounds.setVolume(Channel::MenuMusic, on ? 1 : 0);
}

void ParentsMenu::stepTime(int step) {
    // A reference, so the assignment below writes straight into the saved data, which
    // menuToggleTouched saves afterwards.
    int& equationTimeLimit = shell_.savedData().equationTimeLimit;
    equationTimeLimit = stepTimeLimit(equationTimeLimit, step);
    timeSwitch_->show(equationTimeLimit);
}

}  // namespace plumora
