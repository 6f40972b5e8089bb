#pragma once

#include <functional>
#include <vector>

#include "parents/gate/gate_view.h"
#include "shell/shell.h"

namespace plumora {

enum class GateTarget { ParentsMenu, Promo, RateApp };

/// Stands before everything that is meant for grown-ups: three random digits, spelled out, have to be typed.
class ParentalGate {
public:
    /// `goToScene` is called after a right answer, and has to set the screen state and open the input lock.
    ParentalGate(Shell& shell, Input& input, std::function<void(GateTarget)> goToScene);

    void openParentalGate(GateTarget nextScene);

private:
    void listenToTouches();
    void listenToKeys();
    void backdropTouched(TouchEvent& touch);
    void keyPressed(Key key);
    void gateTrackCursorAxis(const AxisEvent& event);
    void gateControllerDirectionPressed(Direction direction);

    void enterDigit(int digit);
    void checkAnswer();
    void cancel();
    void closeParentalGate();

    Shell& shell_;
    Input& input_;
    std::function<void(GateTarget)> goToScene_;
    GateView view_;
    Scope scope_;
    Scope whileOpen_;

    GateTarget nextScene_ = GateTarget::ParentsMenu;
    GateDigits gateRandomNumbers_{};
    std::vector<int> entered_;
    int currentCursorSelect_ = 1;
    Task stickPause_;
};

}  // namespace plumora
