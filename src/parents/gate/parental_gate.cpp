/*
 * Asks for three digits spelled out in words and goes to the chosen scene once they have been
 * entered in order. Touches, keys and the stick all lead to enterDigit or cancel. Listeners and
 * the shake live in whileOpen_, which closeParentalGate clears; what must outlast the closing runs
 * in scope_. The screen's buttonsActive lock holds back input during pauses.
 */
#include "parents/gate/parental_gate.h"

#include <algorithm>

#include "shell/motions.h"

namespace plumora {
namespace {

/// A touch outside this box cancels.
constexpr Rect gateBox{halfW - 150, halfH - 130, halfW + 140, halfH + 140};

constexpr Duration digitLockTime = 300ms;
constexpr Duration cancelLockTime = 400ms;
constexpr Duration passDelay = 500ms;
constexpr Duration controllerAxisDelay = 250ms;

bool isCancelKey(Key key) {
    return isBackKey(key) || key == Key::LetterB || key == Key::DeleteBack;
}

}  // namespace

ParentalGate::ParentalGate(Shell& shell, Input& input, std::function<void(GateTarget)> goToScene)
    : shell_(shell),
      input_(input),
      goToScene_(std::move(goToScene)),
      view_(shell.timeline, shell.layers, shell.fonts, shell.variant.isCursorBuild()),
      scope_(shell.timeline),
      whileOpen_(&scope_) {}

void ParentalGate::openParentalGate(GateTarget nextScene) {
    nextScene_ = nextScene;
    for (int& digit : gateRandomNumbers_) digit = shell_.random.between(0, 9);
    // The last visit may have left three digits here, and enterDigit would then ignore every key.
    entered_.clear();
    view_.show(gateRandomNumbers_);

    listenToTouches();
    if (shell_.variant.isTelevision()) listenToKeys();
    shell_.screen.gateOpened(whileOpen_, slideTime);
}

void ParentalGate::listenToTouches() {
    whileOpen_.onTouch(view_.gateBG(), [this](TouchEvent& touch) { backdropTouched(touch); });
    for (int digit = 0; digit <= 9; ++digit) {
        whileOpen_.onPress(view_.key(digit), [this, digit] {
            if (shell_.screen.buttonsActive()) enterDigit(digit);
        });
    }
}

void ParentalGate::listenToKeys() {
    currentCursorSelect_ = 1;
    view_.pointAt(currentCursorSelect_);
    view_.showCursor();
    whileOpen_.listen(shell_.keys.pressed, [this](Key key) { keyPressed(key); });
    if (shell_.variant.myData.isController && shell_.variant.appStore != StoreName::Chrome) {
        whileOpen_.listen(input_.axes, [this](const AxisEvent& event) { gateTrackCursorAxis(event); });
    }
}

void ParentalGate::backdropTouched(TouchEvent& touch) {
    // Every phase is marked as handled, inside the box too, but only the beginning of a touch can
    // cancel.
    touch.handled = true;
    if (touch.phase == TouchPhase::Began && shell_.screen.buttonsActive() &&
        !gateBox.contains(touch.position))
        cancel();
}

void ParentalGate::keyPressed(Key key) {
    // Keys that belong to the console are left alone, or the last branch would take them as a
    // digit.
    if (!shell_.screen.buttonsActive() || shell_.keys.belongsToConsole(key)) return;
    if (const auto direction = directionOf(key)) {
        gateControllerDirectionPressed(*direction);
    } else if (isCancelKey(key)) {
        cancel();
    } else {
        // Any key that is neither a direction nor a cancel key enters the digit under the hand, so
        // those two must be tested first.
        enterDigit(currentCursorSelect_);
    }
}

void ParentalGate::gateTrackCursorAxis(const AxisEvent& event) {
    const auto direction = stickDirection(event);
    if (!direction || !shell_.screen.buttonsActive() || stickPause_.pending()) return;
    gateControllerDirectionPressed(*direction);
    // A timer with nothing to call: while it is pending, further stick events are ignored. A stick
    // held over thus moves the hand at most once every 250 ms.
    stickPause_ = whileOpen_.after(controllerAxisDelay, {});
}

void ParentalGate::gateControllerDirectionPressed(Direction direction) {
    currentCursorSelect_ = neighbourKey(currentCursorSelect_, direction);
    view_.pointAt(currentCursorSelect_);
    shell_.sounds.playCursorMove();
}

void ParentalGate::enterDigit(int digit) {
    // Three digits are still held only while a wrong answer is being shaken off, since a right one
    // has closed the gate and its listeners.
    const bool isShaking = entered_.size() == gateRandomNumbers_.size();
    if (isShaking) return;
    shell_.sounds.play(clips::clickSound, Channel::DialogClick);
    entered_.push_back(digit);
    view_.showEntry(entered_);
    if (entered_.size() == gateRandomNumbers_.size()) {
        checkAnswer();
    } else {
        shell_.screen.pause(whileOpen_, digitLockTime);
    }
}

void ParentalGate::checkAnswer() {
    if (shell_.sounds.isOn(SoundKind::Effect)) shell_.sounds.stop(Channel::GateAnswer);
    if (std::ranges::equal(entered_, gateRandomNumbers_)) {
        closeParentalGate();
        // Must run in scope_, as closeParentalGate has just cleared whileOpen_. At 500 ms the
        // scene is called while the gate is still fading.
        scope_.after(passDelay, [this] { goToScene_(nextScene_); });
        return;
    }
    // The challenge stays the same for the next try. If the gate is cancelled during the shake,
    // this callback goes with whileOpen_, and the next opening clears the entry instead.
    view_.shakeHead(whileOpen_, [this] {
        entered_.clear();
        view_.showEntry(entered_);
    });
}

void ParentalGate::cancel() {
    shell_.sounds.play(clips::clickSound, Channel::DialogClick);
    closeParentalGate();
    shell_.screen.gateCancelled(scope_, cancelLockTime);
}

// Shared by passing and cancelling. Clearing the scope first removes the listeners, so no touch or
// key counts during the fade.
void ParentalGate::closeParentalGate() {
    whileOpen_.clear();
    shell_.screen.gateClosed(scope_);
    view_.hide();
}

}  // namespace plumora
