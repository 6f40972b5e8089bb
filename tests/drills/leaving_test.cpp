/*
 * Leaves drills at many moments and checks that nothing of them stays behind, then checks that a
 * drill is laid out alike whenever it starts. The first part records the player's statistics on
 * the range screen after one short visit to the drill, and every later exit must return to those
 * numbers. One player lives through all rounds of a test, so whatever one round leaves over can
 * show in the next. The second part holds replays and later starts against the pictures of the
 * first start.
 */
#include "drills/drill_testing.h"

namespace plumora {
namespace {

using namespace testing;

/// One of the child's moves; successive ones go through all that the drill offers.
void move(Player& player, GameKind drill, int number) {
    constexpr std::array items{PracticeItem::Card, PracticeItem::Left, PracticeItem::Correct,
                               PracticeItem::Right};
    // Even numbers answer right and odd ones wrong, while practice takes the item at the number
    // modulo 4. Number 5 is thus a wrong answer in the quiz and a press on Left in practice.
    const Answer answer = number % 2 == 0 ? Answer::Right : Answer::Wrong;
    if (drill == GameKind::Quiz) {
        answerQuiz(player, answer);
    } else if (drill == GameKind::FlashCardTimed) {
        answerSpeed(player, answer);
    } else {
        pressInPractice(player, items.at(number % items.size()));
    }
}

/// The pictures of a drill that has just begun, but for those that depend on the facts it has drawn.
std::vector<SceneNode> layoutAtStart(Player& player) {
    player.waitForInput();
    player.wait(1s);
    auto nodes = player.scene();
    // Backgrounds whose names differ only after "cardBG" become equal here, and the other names
    // lose all but their stem, which the filter and the sort below rely on.
    for (SceneNode& node : nodes)
        node.image = node.image.starts_with("Images/cardBG") ? "cardBG" : stemOf(node.image);
    std::erase_if(nodes, [](const SceneNode& node) {
        return Value(node.image, AnyOf("", EndsWith("Digit"), "multiply", "blankCard", "confettiParticle"));
    });
    // Pictures with equal names keep their scene order, so the same index stands for the same
    // picture in two layouts.
    std::ranges::stable_sort(nodes, {}, &SceneNode::image);
    return nodes;
}

void expectSameLayout(const std::vector<SceneNode>& nodes, const std::vector<SceneNode>& expected) {
    // The quiz's cards lean at random, which moves the middle of their row a little.
    constexpr double slack = 2;
    // The loop reads both lists by one index, so their lengths must agree first. A failure here
    // ends only this helper; the calling test goes on.
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        SCOPED_TRACE(expected[index].image);
        EXPECT_NEAR(nodes[index].centre.x, expected[index].centre.x, slack);
        EXPECT_NEAR(nodes[index].centre.y, expected[index].centre.y, slack);
        EXPECT_NEAR(nodes[index].size.width, expected[index].size.width, 0.01);
        EXPECT_NEAR(nodes[index].size.height, expected[index].size.height, 0.01);
    }
}

class LeavingADrill : public TestWithParam<std::tuple<GameKind, std::string>> {
protected:
    // The first visit happens before the statistics are taken, so what a first game leaves loaded
    // for good is already part of the numbers to compare with.
    LeavingADrill() {
        startGame(player, {.kind = drill});
        pressBack(player);
        menus = settledMenus();
    }

    void startAgain() {
        // Works only from the range screen, where `settledMenus` has left the player.
        chooseButton(player, 7);
        player.waitForInput();
    }

    /// Presses back at the first moment that it is taken, and checks all that follows.
    void leaveAndCheck(Duration exitTime) {
        player.waitForInput();
        player.forget();
        pressBack(player);
        const Duration pressed = player.now();
        // The wait ends at whichever comes first, an open lock or a change of screen. The check
        // below then demands that the lock stayed closed until the screen had changed.
        player.waitUntil([&] { return player.takesInput() || player.state() != ScreenState::Game; });
        EXPECT_FALSE(player.takesInput());
        EXPECT_NEAR(inMilliseconds(player.now() - pressed), inMilliseconds(exitTime), 17);
        EXPECT_THAT(
            soundsSince(player, pressed),
            Each(Not(ContainsRegex("^(matching|flip|victory|applause|percent|points|pop1|timesUp)"))));

        // Starts a fresh record, so the next check covers the menu alone. Its list is shorter:
        // applause, points and pop1 are no longer ruled out there.
        player.forget();
        EXPECT_EQ(settledMenus(), menus);
        EXPECT_THAT(soundsSince(player, {}),
                    Each(Not(ContainsRegex("^(matching|flip|victory|percent|timesUp)"))));
        // Nothing of the game is heard any more; the victory music runs on at volume 0.
        EXPECT_THAT(soundingNow(player),
                    AllOf(Contains("introMenu@1"), Each(AnyOf("introMenu@1", "victoryMusic@11 silent"))));
    }

    const GameKind drill = std::get<0>(GetParam());
    Player player{onStore(std::get<1>(GetParam()))};

private:
    /// All that is alive on the range screen, once the last confetti has fallen.
    std::vector<int> settledMenus() {
        player.waitForInput();
        player.wait(3s);
        EXPECT_EQ(player.state(), ScreenState::Range);
        return player.stats();
    }

    // The statistics that every exit has to reproduce, taken once in the constructor.
    std::vector<int> menus;
};

TEST_P(LeavingADrill, AtAnyMomentOfPlayLeavesNothingBehind) {
    for (int moves = 0; moves <= 4; ++moves) {
        for (const Duration delay : {0ms, 90ms, 300ms, 560ms, 720ms, 1300ms}) {
            SCOPED_TRACE(std::to_string(inMilliseconds(delay)) + " ms after move " + std::to_string(moves));
            startAgain();
            // Starting at `moves` varies the mix from round to round. Three moves are numbers 3, 4
            // and 5, which are Right, Card and Left in practice and wrong, right, wrong in the
            // other drills.
            for (int number = 0; number < moves; ++number) move(player, drill, moves + number);
            // `leaveAndCheck` first waits for input, so a delay that ends while the lock is closed
            // leads to a press at the moment it opens.
            player.wait(delay);
            leaveAndCheck(1000ms);
        }
    }
}

TEST_P(LeavingADrill, AtAnyMomentOfTheScoreScreenDropsWhatWasToCome) {
    // Before the count, before its burst, and between the burst, the music and the spoken words.
    for (const Duration delay : {0ms, 500ms, 1500ms, 3000ms, 3500ms, 4000ms}) {
        SCOPED_TRACE(inMilliseconds(delay));
        startAgain();
        finishDrill(player, drill);
        player.waitForInput();
        player.wait(delay);
        // Leaving the score screen takes 1700 ms, against 1000 ms from play.
        leaveAndCheck(1700ms);
    }
}

INSTANTIATE_TEST_SUITE_P(Drills, LeavingADrill,
                         Combine(ValuesIn(drills), Values("Google Play", "Amazon FTV")),
                         [](const auto& test) {
                             return nameOf(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) == "Amazon FTV" ? "ByRemote" : "ByTouch");
                         });

class ADrill : public TestWithParam<GameKind> {};

TEST_P(ADrill, LooksTheSameInAReplayAndAfterEveryOtherGame) {
    using enum GameKind;
    Player player;
    startGame(player, {.kind = GetParam()});
    // Taken before anything else has been played, and compared with every later start of the same
    // player.
    const auto first = layoutAtStart(player);
    finishDrill(player, GetParam());
    leaveScoreScreen(player, GameExit::Replay);
    expectSameLayout(layoutAtStart(player), first);

    for (const GameKind other :
         {NumbersToEquations, EquationsToEquations, Quiz, FlashCardTimed, FlashCardPractice}) {
        SCOPED_TRACE("after game " + std::to_string(static_cast<int>(other)));
        pressBack(player);
        startGame(player, {.kind = other, .sign = Sign::DividedBy, .rangeButton = 3});
        // Only drills can be played to their end here; the other two games are left in the middle
        // of play.
        if (std::ranges::count(drills, other) > 0) finishDrill(player, other);
        player.waitForInput();
        pressBack(player);
        startGame(player, {.kind = GetParam()});
        expectSameLayout(layoutAtStart(player), first);
    }
    // Asked once at the end, so it covers all the games played above.
    EXPECT_THAT(player.logged(JournalEntry::Kind::Missing), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Drills, ADrill, ValuesIn(drills),
                         [](const auto& test) { return nameOf(test.param); });

}  // namespace
}  // namespace plumora
