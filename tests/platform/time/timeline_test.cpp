/*
 * Drives the timeline through the rig's clock and checks when callbacks run, in what order, and
 * what stops them. Callbacks write notes such as first@50, a name and the whole millisecond they
 * ran in, so one list shows order and time together. Waiting on the host moves the clock, and the
 * timers, tweens and listeners belong to a Scope, whose end ends them.
 */
#include <gmock/gmock.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TimelineTest : testing::Test, PlatformRig {
    Callback note(const std::string& name) {
        return [this, name] { notes.push_back(name + "@" + std::to_string(platform.timeline.now() / 1ms)); };
    }

    std::vector<std::string> notes;
    Node box = root.addRectangle({10, 10});
};

TEST_F(TimelineTest, AChainEndsOnItsExactMillisecondWhateverTheSteps) {
    for (const Duration step : {Duration{1ms}, tickLength, Duration{2s}}) {
        const Duration start = platform.timeline.now();
        Duration end{};
        // Each of the 25 repeats overwrites end, so the last one stands: 333 + 7 + 701 + 25 * 4 =
        // 1141 ms after start.
        const Callback finish = [&] { scope.repeat(4ms, 25, [&] { end = platform.timeline.now(); }); };
        scope.after(333ms, [&] { scope.tween(box, {.x = 0.3, .time = 701ms, .delay = 7ms}, finish); });
        box.setX(100);
        while (platform.timeline.now() < start + 2s) host.wait(step);
        EXPECT_EQ(end - start, 1141ms);
        EXPECT_EQ(box.x(), 0.3);
    }
}

TEST_F(TimelineTest, CallbacksRunByDueTimeThenByCreationAndFramesLast) {
    scope.everyFrame(note("frame"));
    scope.after(50ms, note("first"));
    scope.tween(box, {.x = 1, .time = 50ms}, note("second"));
    // Due at once, yet it runs after third, which was created earlier for the same moment.
    scope.after(50ms, [&] { scope.after(0ms, note("added")); });
    scope.after(50ms, note("third"));
    scope.after(49ms, note("early"));
    host.wait(50ms);
    EXPECT_THAT(notes, ElementsAre("frame@16", "frame@33", "early@49", "first@50", "second@50", "third@50",
                                   "added@50", "frame@50"));
}

TEST_F(TimelineTest, EmptyAndNegativeSpansNeitherRepeatNorTurnTheClockBack) {
    host.wait(10ms);
    scope.repeat(1ms, 0, note("never"));
    // A negative time counts as none, so both are due at 10 ms, where the clock stands, and
    // waiting 0 ms is enough for the tween to arrive.
    scope.after(-5ms, note("timer"));
    scope.tween(box, {.x = 9, .time = -5ms}, note("tween"));
    host.wait(0ms);
    EXPECT_EQ(box.x(), 9);
    host.wait(1s);
    EXPECT_THAT(notes, ElementsAre("timer@10", "tween@10"));
}

TEST_F(TimelineTest, ACallbackMayCancelItselfAndWhatIsDueAtTheSameMoment) {
    Task self;
    Task other;
    self = scope.repeat(10ms, 5, [&] {
        self.cancel();
        other.cancel();
        note("once")();
    });
    other = scope.after(10ms, note("cancelled"));
    host.wait(1s);
    EXPECT_THAT(notes, ElementsAre("once@10"));
    EXPECT_FALSE(self.pending());
}

TEST_F(TimelineTest, AScopeMayDieInsideItsOwnCallbackAndTakesAllWithIt) {
    auto game = std::make_unique<Scope>(platform.timeline);
    const Node card = game->own(root.addGroup());
    game->after(10ms, [&] { game.reset(); });
    const Task late = game->after(10ms, note("timer"));
    game->tween(box, {.x = 100, .time = 100ms, .ease = Ease::Linear}, note("tween"));
    game->everyFrame(note("frame"));
    host.wait(1s);
    late.cancel();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(card.exists());
    // 100 units in 100 ms, linear: the tween had come to 10 when the scope ended at 10 ms, and
    // there it stays.
    EXPECT_DOUBLE_EQ(box.x(), 10);
    const auto census = platform.timeline.census();
    EXPECT_EQ(census.timers + census.tweens + census.listeners, 0);
}

TEST_F(TimelineTest, AnInnerScopeIsClearedAndClosedWithItsParent) {
    Scope inner{&scope};
    inner.after(10ms, note("cleared"));
    // Clearing drops what was pending but leaves inner usable; closing is final, so a node given
    // to own afterwards is removed.
    scope.clear();
    inner.after(10ms, note("kept"));
    host.wait(20ms);
    scope.close();
    inner.after(10ms, note("closed"));
    EXPECT_FALSE(inner.own(root.addGroup()).exists());
    host.wait(20ms);
    EXPECT_THAT(notes, ElementsAre("kept@10"));
}

TEST_F(TimelineTest, ATweenEndsSilentlyWithItsTarget) {
    const Node group = root.addGroup();
    const Node child = group.addRectangle({1, 1});
    // Created before the tween, so at 100 ms the removal runs first and the tween's callback is
    // dropped.
    scope.after(100ms, [&] { group.remove(); });
    scope.tween(child, {.x = 5, .time = 100ms}, note("due with the removal"));
    scope.tween(child, {.y = 5, .delay = 200ms}, note("not begun"));
    scope.tween(Node{}, {.x = 5}, note("never there"));
    host.wait(2s);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(child.setX(3).x(), 0);
    EXPECT_FALSE(child.addGroup().exists());
}

TEST_F(TimelineTest, ATweenTakesItsPropertiesOverWhenItsDelayEnds) {
    scope.tween(box, {.x = 100, .y = 100, .time = 1000ms, .ease = Ease::Linear}, note("earlier"));
    scope.tween(box, {.x = 0, .time = 200ms, .delay = 400ms, .ease = Ease::Linear}, note("later"));
    host.wait(500ms);
    // At 400 ms x stood at 40 and the later tween took it from there, so halfway to 0 it is 20.
    // The earlier one keeps y and still reports its end.
    EXPECT_DOUBLE_EQ(box.x(), 20);
    EXPECT_DOUBLE_EQ(box.y(), 50);
    host.wait(500ms);
    EXPECT_EQ(box.position(), (Vec2{0, 100}));
    EXPECT_THAT(notes, ElementsAre("later@600", "earlier@1000"));
}

TEST_F(TimelineTest, ExponentialEasesDoNearlyAllInOneHalf) {
    scope.tween(box, {.x = 100, .time = 100ms, .ease = Ease::OutExpo});
    scope.tween(box, {.y = 100, .time = 100ms, .ease = Ease::InExpo});
    host.wait(50ms);
    // Halfway in time, OutExpo has done 1 - 2^-5 of the way, about 96.9, and InExpo 2^-5, about
    // 3.1.
    EXPECT_NEAR(box.x(), 97, 0.2);
    EXPECT_NEAR(box.y(), 3, 0.2);
}

TEST_F(TimelineTest, ListenersMayComeAndGoDuringAnEventAndAreAddedOnce) {
    auto signal = std::make_unique<Signal<>>();
    Task removed;
    scope.listen(*signal, [&] {
        removed.cancel();
        scope.listen(*signal, [&] { notes.emplace_back("added"); });
    });
    removed = scope.listen(*signal, [&] { notes.emplace_back("removed"); });
    signal->emit();
    EXPECT_THAT(notes, IsEmpty());

    scope.listen(*signal, [&] { signal.reset(); });
    scope.listen(*signal, [&] { notes.emplace_back("after the end"); });
    // The first listener now adds a second "added", which does not run in this round; the one from
    // the round before does, then the signal is destroyed and the listener after that is skipped.
    signal->emit();
    EXPECT_THAT(notes, ElementsAre("added"));
}

}  // namespace
}  // namespace plumora
