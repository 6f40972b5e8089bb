/*
 * Plays the drills by key, on stores that show a hand cursor and on set-ups that show none. The
 * tests judge a key mostly by its sounds: a sound shows that it was acted on, silence that it was
 * dropped. Timing carries the tests, because presses count only once the drill takes input, and a
 * pick or an exit closes the lock again. The waits between the presses therefore belong to what is
 * tested.
 */
#include "drills/drill_testing.h"

namespace plumora {
namespace {

using namespace testing;

std::vector<std::string> soundsOfKeys(Player& player, std::initializer_list<std::string_view> keys) {
    // The span is zero, so the clock is not moved on after the last key. Only sounds stamped with
    // the moment at which the presses end are listed; one that is due later does not count.
    return soundsAfter(player,
                       [&] {
                           for (const std::string_view key : keys) player.press(key);
                       },
                       {});
}

/// Until the hand is there and the question has been read out.
void settle(Player& player) {
    player.waitForInput();
    player.wait(3s);
}

class DrillByKeys : public TestWithParam<std::tuple<GameKind, std::string>> {
protected:
    DrillByKeys() { startGame(player, {.kind = drill}); }

    // Members are set up in the order of their declaration and before the constructor's body runs,
    // so `startGame` finds both the drill and the player ready.
    const GameKind drill = std::get<0>(GetParam());
    Player player{onStore(std::get<1>(GetParam()))};
};

TEST_P(DrillByKeys, IsWonReplayedAndLeft) {
    finishDrill(player, drill);
    player.wait(4s);
    EXPECT_TRUE(player.sees(drill == GameKind::FlashCardPractice ? "12 Cards" : "100%"));
    // Exactly one sound is allowed for the three presses, so at least two of these keys must be
    // silent on the score screen.
    EXPECT_THAT(soundsOfKeys(player, {"buttonA", "buttonX", "right"}), ElementsAre(StartsWith("shake")));
    EXPECT_FALSE(player.sees("cursorHand"));

    leaveScoreScreen(player, GameExit::Replay);
    settle(player);
    // A second shake would mean that the finished drill still listens beside its replay. The count
    // of hands below rules out a second cursor in the same way.
    EXPECT_THAT(soundsOfKeys(player, {"right"}), ElementsAre(StartsWith("shake"))) << "a key is heard once";
    EXPECT_EQ(player.findAll("cursorHand").size(), 1U);
    finishDrill(player, drill);

    leaveScoreScreen(player, GameExit::Home);
    player.waitForInput();
    EXPECT_EQ(player.state(), ScreenState::Operation);
}

TEST_P(DrillByKeys, OnlyAKeyWithNoOtherJobPicks) {
    for (const std::string_view key : {"select", "buttonA", "buttonX"}) {
        // Waits out the lock that the previous key's pick has closed; without it the next key
        // would be dropped.
        settle(player);
        EXPECT_THAT(soundsOfKeys(player, {"menu", "buttonY", "mediaPlayPause"}), IsEmpty());
        EXPECT_TRUE(player.takesInput());
        EXPECT_THAT(soundsOfKeys(player, {key}), Not(IsEmpty())) << key;
        // Back is dropped too while the lock is closed, so the drill is still running for the next
        // round.
        EXPECT_THAT(soundsOfKeys(player, {key, "left", "back"}), IsEmpty()) << "the lock is closed";
    }
}

TEST_P(DrillByKeys, ButtonBLeavesWithoutPickingAndTheGameHearsNoMore) {
    settle(player);
    // The click belongs to the exit. The two keys after it come while the drill is leaving and
    // must add nothing.
    EXPECT_THAT(soundsOfKeys(player, {"buttonB", "buttonA", "right"}), ElementsAre(StartsWith("click")));
    EXPECT_FALSE(player.sees("cursorHand"));
    settle(player);
    EXPECT_EQ(player.state(), ScreenState::Range);
    EXPECT_THAT(soundsOfKeys(player, {"buttonX"}), IsEmpty());
    EXPECT_THAT(soundsOfKeys(player, {"right"}), Contains(StartsWith("shake")).Times(1));
}

// Three drills and two stores give six runs, with names such as QuizByRemote and
// SpeedByController. gtest needs these names to differ.
INSTANTIATE_TEST_SUITE_P(Drills, DrillByKeys, Combine(ValuesIn(drills), Values("Amazon FTV", "Ouya")),
                         [](const auto& test) {
                             return nameOf(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) == "Ouya" ? "ByController" : "ByRemote");
                         });

TEST(DrillCursor, CirclesTheAnswersAndStartsEveryQuestionOnTheLeft) {
    struct Case {
        GameKind drill;
        std::vector<std::pair<std::string_view, int>> keysAndCards;
        // This is not the number of times the hand changes cards: the quiz expects seven shakes
        // for seven presses, although up and down leave the hand on card 2. The speed drill
        // expects three for five.
        std::size_t moveSounds;
    };
    const std::vector<Case> cases{
        {GameKind::Quiz,
         {{"right", 1}, {"right", 2}, {"right", 0}, {"left", 2}, {"up", 2}, {"down", 2}, {"left", 1}},
         7},
        {GameKind::FlashCardTimed, {{"right", 1}, {"right", 0}, {"left", 1}, {"up", 1}, {"down", 1}}, 3},
    };
    for (const Case& one : cases) {
        Player player{onStore("Amazon FTV")};
        startGame(player, {.kind = one.drill});
        const auto cardUnderHand = [&] {
            // The hand's centre lies to the right of the centre of its own card, so that card is
            // counted too and 1 is taken off. With the hand on the middle one of three cards, two
            // centres lie to its left, which gives 1.
            return std::ranges::count_if(readCards(player),
                                         [&](const SeenCard& card) {
                                             return stemOf(card.paper.image).starts_with("blankWide") &&
                                                    card.paper.centre.x < player.get("cursorHand").centre.x;
                                         }) -
                   1;
        };
        settle(player);
        player.forget();
        for (const auto& [key, card] : one.keysAndCards) {
            player.press(key);
            EXPECT_EQ(cardUnderHand(), card) << nameOf(one.drill) << ' ' << key;
        }
        EXPECT_EQ(player.heard("shake").size(), one.moveSounds);
        player.press("select");
        settle(player);
        // Both key lists end on card 1, so a 0 here shows that the hand was put back and did not
        // merely stay.
        EXPECT_EQ(cardUnderHand(), 0);
    }
}

TEST(DrillWithoutCursor, AppleTVAndChromeTakeOnlyBackHomeAndReplay) {
    for (const Player::Setup& setup : {Player::Setup{{"--model", "Apple TV"}}, onStore("Chrome")}) {
        Player player{setup};
        for (const GameKind drill : drills) {
            SCOPED_TRACE(setup.options[1] + " " + nameOf(drill));
            startGame(player, {.kind = drill});
            settle(player);
            EXPECT_THAT(soundsOfKeys(player, {"left", "right", "up", "down", "select", "buttonA", "buttonX",
                                              "menu", "mediaPlayPause"}),
                        IsEmpty());
            EXPECT_FALSE(player.sees("cursorHand"));

            finishDrill(player, drill);
            player.waitForInput();
            // This key and menu were silent during play above; on the score screen the one replays
            // and the other goes home.
            player.press("mediaPlayPause");
            player.waitForInput();
            finishDrill(player, drill);
            player.waitForInput();
            player.press("menu");
            player.waitForInput();
            EXPECT_EQ(player.state(), ScreenState::Operation);

            startGame(player, {.kind = drill});
            player.press("buttonB");
            player.waitForInput();
            EXPECT_EQ(player.state(), ScreenState::Range);
        }
    }
}

}  // namespace
}  // namespace plumora
