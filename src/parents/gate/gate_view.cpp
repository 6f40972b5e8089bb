/*
 * Draws the gate and nothing more: it neither checks answers nor listens to input. The backdrop
 * and the panel are built once and hidden; show sets a new challenge and fades both in, and hide
 * fades them out. ParentalGate attaches its listeners to the backdrop and the keys, and passes
 * back what has been entered so far.
 */
#include "parents/gate/gate_view.h"

#include "parents/gate/dialog_panel.h"
#include "shell/motions.h"
#include "shell/pictures.h"

namespace plumora {
namespace {

constexpr Picture entryBox{"Images/UI/parentalGateTextbox.png", {224, 52}};
constexpr Picture slotUnderlines{"Images/UI/parentalGateTextboxUnderlines.png", {144, 8}};
constexpr Vec2 handOffset{23, 28.5};
constexpr double slotPitch = 52;

constexpr Color keyBlue{32, 192, 254};
constexpr Color entryBlue{3, 119, 250};

constexpr Label headingLabel{.position = center + Vec2{0, -116}, .size = 25, .androidLift = 60};
constexpr Label instructionLabel{.position = center + Vec2{0, -90.5}, .size = 17, .androidLift = 40.5};
constexpr Label wordsLabel{center + Vec2{0, -61}, 24, keyBlue, 55, 400, Align::Centre};
constexpr Label firstSlotLabel{center + Vec2{-50, -17}, 30, entryBlue, 68};

/// By digit: what it takes to make each look centred on its round key.
constexpr std::array<Vec2, 10> labelNudges{
    {{0.5, 1}, {0.5, 1}, {1.5, 1}, {1.5, 1}, {0.5, 1}, {2, 1}, {0.5, 1}, {1.7, 2.2}, {0.5, 1}, {0.5, 1}}};

constexpr Duration fadeTime = 1100ms;
constexpr Duration cursorFadeOutTime = 400ms;

constexpr Shake headShake{.reach = 5, .swings = 10};

}  // namespace

GateView::GateView(Timeline& timeline, const Layers& layers, const Fonts& fonts, bool isCursorBuild)
    : scope_(timeline),
      gateBG_(layers.stage.addImage(Picture{backdropFile, {900, screenH}}).setPosition(center).hide()),
      parentalGateGroup_(layers.parentalGateGroup.hide()) {
    addDialogPanel(parentalGateGroup_, 0.85);
    // The mark is only a picture. A touch there cancels because it lies outside the gate's box,
    // not because the mark listens.
    if (!isCursorBuild) addCloseMark(parentalGateGroup_, {0, -1});
    parentalGateGroup_.addImage(entryBox).setPosition(center + Vec2{0, -15});
    parentalGateGroup_.addImage(slotUnderlines).setPosition(center + Vec2{0, 1}).setTint(keyBlue);
    addTexts(fonts);
    addKeypad(fonts);
    // Added last so that the hand is drawn over the keys.
    gateCursor_ = parentalGateGroup_.addImage(cursorHand).hide();
}

void GateView::show(const GateDigits& challenge) {
    gateNumberWords_.setText(spellOut(challenge));
    // An empty entry blanks the three slots, which still hold the digits of the last visit.
    showEntry({});
    // Cancelling during a shake cuts it off and can leave the panel to one side, hence the return
    // to x 0. Braces evaluate from left to right, so the backdrop comes to the front before the
    // panel.
    scope_.tween({gateBG_.toFront(), parentalGateGroup_.toFront().setX(0)}, fadeIn(fadeTime));
}

// The hand has its own alpha and is faded out separately, so showCursor must be called again at
// the next opening.
void GateView::hide() {
    scope_.tween({gateBG_, parentalGateGroup_}, fadeOut(fadeTime));
    scope_.tween(gateCursor_, fadeOut(cursorFadeOutTime));
}

// Slots without a digit are blanked: with 7 and 0 entered, the third shows nothing. Digits beyond
// the third would be ignored.
void GateView::showEntry(std::span<const int> digits) const {
    for (std::size_t slot = 0; slot < gateNumbers_.size(); ++slot) {
        gateNumbers_[slot].setText(slot < digits.size() ? std::to_string(digits[slot]) : "");
    }
}

// The shake runs in the caller's scope, not in the view's own, so clearing that scope ends it too.
void GateView::shakeHead(Scope& owner, Callback onStill) const {
    shake(owner, parentalGateGroup_, headShake, std::move(onStill));
}

void GateView::showCursor() {
    scope_.tween(gateCursor_, fadeIn());
}

void GateView::pointAt(int digit) const {
    gateCursor_.setPosition(keyPosition(digit) + handOffset);
}

void GateView::addTexts(const Fonts& fonts) {
    fonts.addLabel(parentalGateGroup_, "PARENTS ONLY", headingLabel);
    fonts.addLabel(parentalGateGroup_, "ENTER THE NUMBERS BELOW", instructionLabel);
    gateNumberWords_ = fonts.addLabel(parentalGateGroup_, "", wordsLabel);
    Label slotLabel = firstSlotLabel;
    for (Node& slot : gateNumbers_) {
        slot = fonts.addLabel(parentalGateGroup_, "", slotLabel);
        // The slots are centred at -50, 2 and 54 from the middle.
        slotLabel.position.x += slotPitch;
    }
}

void GateView::addKeypad(const Fonts& fonts) {
    // The digits run in the order of the keys on screen, but each node is stored under its digit,
    // which is how key looks it up.
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        const Vec2 position = keyPosition(digit);
        gateNumberButtons_.at(digit) =
            parentalGateGroup_.addImage(roundKeyPicture).setPosition(position).setTint(keyBlue);
        fonts.addLabel(parentalGateGroup_, std::to_string(digit),
                       {.position = position + labelNudges.at(digit), .size = 32, .androidLift = 72});
    }
}

}  // namespace plumora
