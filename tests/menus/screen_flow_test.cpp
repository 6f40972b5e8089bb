/*
 * Walks through the menus by tapping named pictures and checks the state, the picture or caption
 * in sight, the sounds and the presence of the back and home buttons after each tap. A Step holds
 * one tap with its expected result, and walk() feeds a list of them to expectStep() on a single
 * player, so each step starts on the screen where the one before ended. Later tests look at
 * timing, at the side from which a screen slides in and at what a round trip leaves behind. One
 * test calls applyChoice() directly, without a player.
 */
#include "menus/choose/screen_flow.h"

#include <gtest/gtest.h>

#include "support/player/drill_player.h"
#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* back = "selectScreenBackButton";
constexpr const char* home = "homeButton";

// Captions as shown on screen. Two screens may share a state, as the match and quiz games do under
// "match", and then the caption tells them apart.
constexpr const char* operation = "MULTIPLICATION OR DIVISION";
constexpr const char* chooseAGame = "CHOOSE A GAME";
constexpr const char* matchGames = "CHOOSE A MATCH GAME";
constexpr const char* quizGames = "CHOOSE A QUIZ GAME";
constexpr const char* multipliers = "CHOOSE A MULTIPLIER";
constexpr const char* divisors = "CHOOSE A DIVISOR";
constexpr const char* ranges = "CHOOSE A RANGE";
constexpr const char* modes = "MEMORY OR SHOW ME?";

// One tap and what must follow. The voice is empty for buttons that only click, such as back and
// home.
struct Step {
    const char* tap;
    const char* state;
    const char* sight;       ///< A caption or a picture that tells the screen.
    const char* voice = "";  ///< As "sound@channel".
};

/// Taps a button of the menus, and checks how that sounds and where it leads.
void expectStep(Player& player, const Step& step, const char* topCaption) {
    SCOPED_TRACE(std::string{step.tap} + " on " + stateName(player));
    player.waitForInput();
    // Drops what was heard on the way here, so that the sounds below belong to this tap alone.
    player.forget();
    player.tap(step.tap);
    // The order is part of the check: the voice is logged before the click. Without a voice the
    // empty name is erased and the click remains.
    Names sounds{step.voice, "click@29"};
    std::erase(sounds, "");
    EXPECT_EQ(takeSounds(player), sounds);

    // The state name alone cannot tell a match page from a quiz page, so this waits for the
    // expected sight before input and state are checked.
    player.waitToSee(step.sight);
    player.waitForInput();
    EXPECT_EQ(stateName(player), step.state);
    // The rule about the back and home buttons below is one for the menus, so a game ends the step
    // here.
    if (player.state() == ScreenState::Game) return;
    const bool isTitle = player.state() == ScreenState::Title;
    EXPECT_EQ(player.sees(back), !isTitle);
    // Home would lead nowhere on the top screen, so it is missing there as well as on the title.
    // Which screen is the top depends on the edition, hence the caption as a parameter.
    EXPECT_EQ(player.sees(home), !isTitle && !player.sees(topCaption));
}

void walk(const std::string& edition, const char* topCaption, std::initializer_list<Step> steps) {
    Player player{{.options = {"--edition", edition}}};
    tapWhenReady(player, "playArrow");
    // A failure here returns from walk() and skips its steps, which would otherwise fail one after
    // the other.
    ASSERT_TRUE(player.sees(topCaption));
    for (const Step& step : steps) expectStep(player, step, topCaption);
    // Holds for the entire walk: no step may have logged a missing entry.
    EXPECT_THAT(player.logged(JournalEntry::Kind::Missing), IsEmpty());
}

// Back from a game leads to the range screen even when a mode was chosen in between: after
// traditionalModeButton the way back is range, match, chooseGame. Practice goes from chooseGame
// straight to range, and its way back leaves out match too.
TEST(ScreenFlow, BackRetracesEveryWayForward) {
    walk("free", operation,
         {
             {"divisionButton", "chooseGame", chooseAGame, "subtraction@12"},
             {"practiceButton", "range", divisors, "practice@12"},
             {"7Digit", "game", "masterAllTheCards", "mRangeButton7@16"},
             {back, "range", "OR CHOOSE A DIVISOR RANGE"},
             {back, "chooseGame", chooseAGame},
             {"quizGamesButton", "match", quizGames, "quizGames@12"},
             {"divisionQuizButton", "range", divisors, "quiz@12"},
             {"multiplierBigButtonBG", "game", "pickTheCard", "mRangeButton15@16"},
             {back, "range", divisors},
             {back, "match", quizGames},
             {"speedChallengeButtonDivision", "range", divisors, "speedChallenge@12"},
             {"3Digit", "game", "answerAsManyAsYou", "mRangeButton3@16"},
             {back, "range", divisors},
             {back, "match", quizGames},
             {back, "chooseGame", chooseAGame},
             {"matchGamesButton", "match", matchGames, "matchGames@12"},
             {"flashcardMatchButtonDivision", "range", divisors, "groups@12"},
             {"9Digit", "mode", modes, "mRangeButton9@16"},
             {"traditionalModeButton", "game", "matchTheEquations", "flipIt3@16"},
             {back, "range", divisors},
             {back, "match", matchGames},
             {"divisionEquationMatch", "range", ranges, "numbersAndGroups@12"},
             {"rangeButtonBG", "mode", "showMeModeButtonDivision", "rangeButton9Division@16"},
             {back, "range", ranges},
             {back, "match", matchGames},
             {back, "chooseGame", chooseAGame},
             {back, "operation", operation},
             {back, "title", "playButtonColorLogo"},
         });
}

// The steps are named once and strung together. Each row goes one screen deeper than the last,
// from chooseGame down to a running game, and ends with home, which puts the next row back on the
// operation screen.
TEST(ScreenFlow, HomeLeadsToTheOperationScreenFromEverywhere) {
    const Step times{"multiplicationButton", "chooseGame", chooseAGame, "addition@12"};
    const Step match{"matchGamesButton", "match", matchGames, "matchGames@12"};
    const Step equations{"equationsMatchButton", "range", ranges, "numbersAndGroups@12"};
    const Step range{"rangeButtonBG", "mode", modes, "rangeButton9@16"};
    const Step showMe{"showMeModeButton", "game", "matchEquationsWith", "showMe@16"};
    const Step goHome{home, "operation", operation};
    // clang-format off
    walk("free", operation, {times, goHome,
                             times, match, goHome,
                             times, match, equations, goHome,
                             times, match, equations, range, goHome,
                             times, match, equations, range, showMe, goHome});
    // clang-format on
}

// From the screens right below the top, home and back reach the same place, so both are tried
// there; from deeper ones home alone jumps the whole way. The last back leaves the top screen for
// the title, whose logo has another picture in this edition.
TEST(ScreenFlow, WithoutDivisionTheChooseGameScreenIsTheTop) {
    const Step practice{"practiceButton", "range", multipliers, "practice@12"};
    const Step match{"matchGamesButton", "match", matchGames, "matchGames@12"};
    const Step numbers{"flashcardMatchButton", "range", "OR CHOOSE A MULTIPLIER RANGE", "groups@12"};
    const Step range{"7Digit", "mode", modes, "mRangeButton7@16"};
    const Step showMe{"showMeModeButton", "game", "matchTheEquations", "showMe@16"};
    const Step goHome{home, "chooseGame", chooseAGame};
    const Step goBack{back, "chooseGame", chooseAGame};
    // clang-format off
    walk("multiplication", chooseAGame, {practice, goHome, practice, goBack,
                                         match, goHome, match, goBack,
                                         match, numbers, goHome,
                                         match, numbers, range, goHome,
                                         match, numbers, range, showMe, goHome,
                                         {back, "title", "playButtonColorLogo2"}});
    // clang-format on
}

TEST(ScreenFlow, TheScoreScreenLeadsToAReplayBackOrHome) {
    for (const auto& [edition, top] : {std::pair{"free", "operation"}, {"multiplication", "chooseGame"}}) {
        Player player{{.options = {"--edition", edition}}};
        // The three exits are tried on one player, so each round starts from where the last exit
        // led: first the title, then the range screen, then the top screen.
        for (const auto& [button, state] :
             {std::pair{back, "range"}, {home, top}, {"replayButton", "game"}}) {
            SCOPED_TRACE(std::string{edition} + ": " + button);
            startGame(player, {.kind = GameKind::FlashCardTimed});
            // Seeing the button is not enough, since a tap is ignored until input opens.
            player.waitUntil([&] { return player.sees("replayButton") && player.takesInput(); }, 120s);
            player.tap(button);
            // Taken right after the tap, so it measures the whole lock. Leaving for a menu takes
            // 2400 ms; for a replay no time is checked.
            const double lockedFor = timeToInput(player);
            EXPECT_EQ(stateName(player), state);
            EXPECT_FALSE(player.sees("replayButton"));
            if (player.state() != ScreenState::Game) {
                EXPECT_THAT(lockedFor, withinATickOf(2400));
            }
        }
    }
}

TEST(ScreenFlow, OnlyTheStartOfATouchCountsAndNotWhileAScreenMoves) {
    Player player;
    player.waitForInput();
    player.tap("playButtonColorLogo");
    // The way from the title locks input for 2000 ms, much longer than the 700 ms between two menu
    // screens tested below.
    EXPECT_THAT(timeToInput(player), withinATickOf(2000));
    player.forget();

    const Vec2 button = player.get("divisionButton").centre;
    // None of these phases may choose, even on a button that would lead on.
    for (const auto phase : {TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled})
        player.touch(phase, button);
    EXPECT_THAT(takeSounds(player), IsEmpty());

    player.tap(button);
    // One millisecond before input opens, so neither of the next two taps counts. The sounds
    // listed are those of the division button alone.
    player.wait(699ms);
    player.tap("quizGamesButton");
    player.tap(back);
    EXPECT_THAT(takeSounds(player), ElementsAre("subtraction@12", "click@29"));
    player.wait(1ms);
    // At 700 ms the same tap works, and the state has changed at once, before the new screen has
    // settled.
    player.tap("quizGamesButton");
    EXPECT_EQ(stateName(player), "match");
}

TEST(ScreenFlow, DeeperScreensLieToTheRight) {
    Player player;
    // Taps, and tells from which side the new screen comes. It must be asked while the screen is
    // still sliding: a centred button comes to rest at x 256, and from then on the answer would be
    // "left" for either side.
    const auto sideOf = [&player](const char* tap, const char* arriving) {
        player.waitForInput();
        player.tap(tap);
        player.wait(50ms);
        player.waitToSee(arriving);
        return player.get(arriving).centre.x > 256 ? "right" : "left";
    };
    EXPECT_STREQ(sideOf("playArrow", "divisionButton"), "right");
    EXPECT_STREQ(sideOf("divisionButton", "practiceButton"), "right");
    // Going back is the mirror image: the operation screen returns from the side where it was
    // left.
    EXPECT_STREQ(sideOf(back, "divisionButton"), "left");
    tapWhenReady(player, back);
    EXPECT_STREQ(sideOf("playArrow", "divisionButton"), "right");
    // Depends on being read early in the slide, when the picture is still less than half visible.
    EXPECT_LT(player.get("divisionButton").alpha, 0.5) << "it fades in, as it did the first time";
}

TEST(ScreenFlow, HomeFromAGameBringsTheTopScreenFromWhereItWasLeft) {
    struct Case {
        const char* edition;
        GameKind kind;
        const char* arriving;
        const char* side;
    };
    // Where division is not offered, practice is the one game that leaves the top screen to the left.
    for (const Case& test : {Case{"multiplication", GameKind::FlashCardPractice, "practiceButton", "left"},
                             Case{"multiplication", GameKind::FlashCardTimed, "practiceButton", "right"},
                             Case{"free", GameKind::FlashCardPractice, "divisionButton", "right"}}) {
        SCOPED_TRACE(testing::Message() << test.edition << ", game " << static_cast<int>(test.kind));
        Player player{{.options = {"--edition", test.edition}}};
        startGame(player, {.kind = test.kind});
        // Home is taken from the score screen, so the drill has to be played to its end first.
        finishDrill(player, test.kind);
        leaveScoreScreen(player, GameExit::Home);
        // Read at the first sight of the button, because its place says nothing about the side
        // once the screen has settled.
        player.waitToSee(test.arriving);
        EXPECT_STREQ(player.get(test.arriving).centre.x > 256 ? "right" : "left", test.side);
        player.waitForInput();
        EXPECT_FALSE(player.sees(home));
    }
}

TEST(ScreenFlow, AWalkThroughTheMenusLeavesNothingBehind) {
    for (const char* store : {"Google Play", "Ouya"}) {
        Player player{{.options = {"--store", store}}};
        // One full round: from the title into a game and back until the title shows again, with a
        // wait after each back because the next would be ignored during the move.
        const auto statsAfterARound = [&player] {
            startGame(player, {});
            for (; player.state() != ScreenState::Title; player.waitForInput()) pressBack(player);
            // Lets what still moves or sounds come to an end before the counts are taken.
            player.wait(3s);
            return player.stats();
        };
        // The first round is the baseline, so whatever is loaded once and kept does not count as
        // left behind; only growth in the second round does.
        const auto first = statsAfterARound();
        EXPECT_EQ(statsAfterARound(), first) << store;
    }
}

/// The digits on the buttons of the range screen, such as "6-12".
Names rangeLabels(const Player& player) {
    Names labels;
    for (const SceneNode& node : player.scene()) {
        const std::string stem = stemOf(node.image);
        // A background opens a new label, and the digits after it are added to that one, so the
        // scene must list a button's background before its digits. For "6-12" the label grows from
        // "" over "6", "6-" and "6-1". A digit ahead of the first background would have no label
        // to join.
        if (stem.ends_with("ButtonBG")) labels.emplace_back();
        if (stem.ends_with("Digit")) labels.back() += stem.front();
        if (stem == "minus") labels.back() += '-';
    }
    return labels;
}

TEST(ScreenFlow, AButtonThatStandsForNoChoiceLeadsNowhereAndChangesNothing) {
    // Back and Play are buttons but not choices, and 0 and 16 lie just outside the ranges 1 to 15.
    for (const Button button : {Button{ButtonName::Back}, Button{ButtonName::Play},
                                Button{ButtonName::Range, 0}, Button{ButtonName::Range, 16}}) {
        // A value other than the default, so that a reset would show up as well as a wrong number.
        GameSelection selection{.currentRange = 7};
        EXPECT_EQ(applyChoice(button, selection), std::nullopt) << button.id;
        EXPECT_EQ(selection.currentRange, 7);
    }
    GameSelection selection;
    // The counterpart to 16 above: 15 is the last range, and with the default selection it leads
    // on to mode.
    EXPECT_EQ(applyChoice({ButtonName::Range, 15}, selection), ScreenState::Mode);
}

TEST(RangeScreen, OffersTheRangesOfTheGameAndTheOperation) {
    Player player;
    // Continues from the screen where the previous call stopped, which is why the later lists
    // begin with back or home.
    const auto labelsAfter = [&player](std::initializer_list<const char*> taps) {
        for (const char* name : taps) tapWhenReady(player, name);
        return rangeLabels(player);
    };
    // Twelve single multipliers and three spans make fifteen labels, one for each link in the
    // cursor's table of this page.
    EXPECT_THAT(
        labelsAfter({"playArrow", "multiplicationButton", "practiceButton"}),
        ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "1-6", "6-12", "1-12"));
    EXPECT_THAT(labelsAfter({back, "matchGamesButton", "equationsMatchButton"}),
                ElementsAre("1-3", "1-5", "5-12", "1-12", "10-50", "50-100", "1-100", "100-144", "1-144"));
    // That caption belongs to the page that has single numbers above its spans; the page for
    // equations has spans alone.
    EXPECT_FALSE(player.sees("OR CHOOSE A MULTIPLIER RANGE"));
    EXPECT_THAT(labelsAfter({home, "divisionButton", "matchGamesButton", "divisionEquationMatch"}),
                ElementsAre("1-6", "1-12", "10-20", "1-20", "1-50", "50-100", "1-100", "100-144", "1-144"));
}

}  // namespace
}  // namespace plumora
