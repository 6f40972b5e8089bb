/*
 * Checks what opens the button lock again: the end or clearing of the scope that holds it,
 * `makeButtonsActive`, or the end of a pause. The tests move the timeline themselves, so a pause
 * can be checked to the millisecond.
 */
#include "shell/screen_control.h"

#include <gtest/gtest.h>

namespace plumora {
namespace {

class ScreenControlTest : public testing::Test {
protected:
    ScreenControlTest() { control.titleArrived(); }

    void wait(Duration span) { timeline.advanceTo(timeline.now() + span); }

    Timeline timeline;
    ScreenControl control;
};

TEST_F(ScreenControlTest, AHoldEndsWithItsOwnerButNotWithAnOwnerItWasTakenFrom) {
    Scope game{timeline};
    Scope menus{timeline};

    control.hold(game);
    EXPECT_FALSE(control.buttonsActive());
    game.close();
    EXPECT_TRUE(control.buttonsActive());

    Scope step{timeline};
    control.hold(step);
    // The lock passes from `step` to `menus`, so clearing `step` no longer opens it.
    control.hold(menus);
    step.clear();
    EXPECT_FALSE(control.buttonsActive());
    control.makeButtonsActive();
    EXPECT_TRUE(control.buttonsActive());
}

TEST_F(ScreenControlTest, AnOwnerThatHasEndedLeavesTheLockAsItIs) {
    Scope ended{timeline};
    ended.close();
    control.hold(ended);
    EXPECT_TRUE(control.buttonsActive());

    Scope menus{timeline};
    control.hold(menus);
    // A closed scope can neither take the lock over nor release it for `menus`.
    control.hold(ended);
    EXPECT_FALSE(control.buttonsActive());
}

TEST_F(ScreenControlTest, APauseOpensWhenItIsOverOrItsOwnerEnds) {
    Scope gate{timeline};
    control.pause(gate, 300ms);
    wait(299ms);
    EXPECT_FALSE(control.buttonsActive());
    wait(1ms);
    EXPECT_TRUE(control.buttonsActive());

    control.pause(gate, 300ms);
    // No time has passed since the pause began, so only the clearing can open the lock.
    gate.clear();
    EXPECT_TRUE(control.buttonsActive());
}

}  // namespace
}  // namespace plumora
