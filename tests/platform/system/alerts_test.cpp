/*
 * Shows alerts over a running game and checks which of the two gets the input, in what order
 * alerts open, and when they vanish. The fixture counts the touches, keys and axis events that
 * reach the game in one number, and collects the answers as button numbers counted from 1. What
 * opened is read back from the rig's log, by message.
 */
#include <gmock/gmock.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AlertsTest : testing::Test, PlatformRig {
    AlertsTest() {
        scope.onTouch(root.addRectangle({2000, 2000}), [this](TouchEvent&) { ++gameEvents; });
        scope.listen(platform.input.keys, [this](KeyEvent&) { ++gameEvents; });
        scope.listen(platform.input.axes, [this](const AxisEvent&) { ++gameEvents; });
    }

    void ask(Scope& owner, const std::string& message) {
        platform.alerts.show(owner, {"", message, {"No", "Yes"}},
                             [this](int button) { answers.push_back(button); });
    }

    static constexpr Vec2 no{180, 208};
    static constexpr Vec2 yes{330, 208};
    int gameEvents = 0;
    std::vector<int> answers;
};

TEST_F(AlertsTest, AnAlertCoversTheGameAndTakesItsInputButNotItsTime) {
    bool timerFired = false;
    scope.after(10ms, [&] { timerFired = true; });
    ask(scope, "Rate us?");
    host.wait(1s);
    tap({5, 5});
    host.key({KeyPhase::Down, "x"});
    host.axis({"leftX", 1});
    EXPECT_TRUE(timerFired);
    EXPECT_THAT(host.scene(), IsEmpty());
    EXPECT_LT(shot().at(5, 5).r, 128);

    // A press must begin and end on the same button: going down on No and up on Yes answers
    // nothing.
    host.touch(TouchPhase::Began, no);
    host.touch(TouchPhase::Ended, yes);
    EXPECT_THAT(answers, IsEmpty());
    tap(yes);
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_EQ(gameEvents, 0);
    EXPECT_EQ(shot().at(5, 5).r, 255);
}

TEST_F(AlertsTest, AlertsWaitTheirTurnAndAreAnsweredByKeys) {
    for (const auto* message : {"first", "second", "third"}) ask(scope, message);
    EXPECT_THAT(takeLog(), ElementsAre("first"));
    // Right twice and then buttonA answers 2, so the choice stops at the last button; back answers
    // 1 although right came before it; buttonA alone answers 1.
    for (const auto* name : {"right", "right", "buttonA", "right", "back", "buttonA"}) {
        host.key({KeyPhase::Down, name});
        host.key({KeyPhase::Up, name});
    }
    EXPECT_THAT(answers, ElementsAre(2, 1, 1));
    EXPECT_THAT(takeLog(), ElementsAre("second", "third"));
}

TEST_F(AlertsTest, AnAlertGoesSilentlyWithItsOwner) {
    Scope brief{platform.timeline};
    ask(brief, "open");
    ask(brief, "waiting");
    platform.alerts.show(scope, {"", "kept", {"OK"}}, [this](int) { ask(scope, "from the answer"); });
    brief.clear();
    // The alert now open has one button, so 2 is refused and leaves it open for the 1 that
    // follows.
    EXPECT_FALSE(host.answerAlert(2));
    EXPECT_TRUE(host.answerAlert(1));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(takeLog(), ElementsAre("open", "kept", "from the answer"));
}

TEST_F(AlertsTest, ATouchThatBeganBeforeTheAlertEndsInTheGame) {
    host.touch(TouchPhase::Began, yes);
    ask(scope, "Rate us?");
    host.touch(TouchPhase::Ended, yes);
    // Both the beginning and the end count, since the game keeps a touch that it got first.
    EXPECT_EQ(gameEvents, 2);
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace plumora
