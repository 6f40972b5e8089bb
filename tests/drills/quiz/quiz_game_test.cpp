/*
 * Plays whole quiz questions and checks what is heard and seen at given times after a pick, a late
 * answer or an exit. Most tests note a place or a moment first, act, and then compare sounds by
 * name, channel and millisecond. Several tap every card after the question is closed, since extra
 * taps must add no sound. The longest test runs ten questions with right, wrong and late answers
 * through to the report card.
 */
#include "drills/quiz/quiz_game.h"

#include "drills/drill_testing.h"

namespace plumora {
namespace {

using namespace testing;

constexpr GameChoice quiz{.kind = GameKind::Quiz};

// The channels are read in this fixed order, lowest layer first. One that does not exist is left
// out and not counted as silent, so an empty list means that no layer is there at all.
std::vector<double> layerVolumes(const Player& player) {
    std::vector<double> volumes;
    for (const int number : {6, 2, 3, 4}) {
        if (const auto layer = player.channel(number)) volumes.push_back(layer->volume);
    }
    return volumes;
}

TEST(Quiz, ARightCardIsSpokenAndHopsIntoTheBlank) {
    Player player;
    startGame(player, quiz);
    // Noted before the pick, because the blank is gone once the card has landed in it.
    const Vec2 blank = player.get("blankCard").centre;
    const int answer = readQuizQuestion(player).value();
    const std::string spoken = stemOf(clips::gameNumSounds(answer).file());

    // The pick comes while the cards still slide, and before "times" is due.
    EXPECT_THAT(soundsAfter(
                    player, [&] { answerQuiz(player, Answer::Right); }, 990ms),
                UnorderedElementsAre(MatchesRegex(spoken + " on [0-9]+ at 0"), "flip on 14 at 0",
                                     "corner on 16 at 200", "soundShortClap on 21 at 500",
                                     praise("on 16 at 500"), "pop1 on 15 at 500"));
    const auto cards = readCards(player);
    // The two wrong cards must have left by now, so the remaining one is the picked card.
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_EQ(valueOf(cards[0].face.value()), answer);
    EXPECT_THAT(cards[0].paper.centre, isAt(blank + Vec2{-3, -13}));
    EXPECT_FALSE(player.sees("blankCard"));
    EXPECT_THAT(player.get("progressCheck").centre, isAt(center + Vec2{-131, 114}));
}

TEST(Quiz, AWrongCardTumblesAndThereIsNoSecondTry) {
    Player player;
    startGame(player, quiz);
    // The buzz changes between channels 19 and 20 from one wrong answer to the next.
    for (const std::string buzz : {"bwip on 19 at 0", "bwip on 20 at 0", "bwip on 19 at 0"}) {
        player.waitForInput();
        const auto pickThenTryAll = [&] {
            answerQuiz(player, Answer::Wrong);
            // Tries every card while the picked one tumbles. The exact list below allows one buzz
            // in all, so none of these taps may count.
            for (const SeenCard& card : readCards(player)) player.tap(card.paper.centre);
        };
        EXPECT_THAT(soundsAfter(player, pickThenTryAll, 200ms), ElementsAre(buzz));
        EXPECT_TRUE(player.sees("cardX"));
        player.wait(400ms);
        // After 600 ms the wrong card has gone and the other two still lie there.
        EXPECT_EQ(readCards(player).size(), 2U);
    }
    EXPECT_EQ(player.findAll("progressX").size(), 3U);
    EXPECT_FALSE(player.sees("progressCheck"));
}

TEST(Quiz, TheTimeLimitStrikesOnceAndOnlyAnOpenQuestion) {
    Player player{withTimeLimit(2)};
    startGame(player, quiz);
    player.wait(1950ms);
    // The answer comes just before the limit of two seconds, and the silence below shows that it
    // stopped the clock of its question.
    answerQuiz(player, Answer::Right);
    player.waitForInput();
    EXPECT_THAT(player.heard("timesUp"), IsEmpty());

    // The limit of the second question is measured from the moment at which it takes input.
    const Duration armed = player.now();
    player.waitToSee("X");
    const Duration struck = player.heard("timesUp").at(0).time;
    EXPECT_NEAR(inMilliseconds(struck - armed), 2000, 2 * inMilliseconds(tickLength));
    // Once the time is up, the cards must not take a pick; one would add its own sounds to the
    // exact list below.
    for (const SeenCard& card : readCards(player)) player.tap(card.paper.centre);
    player.wait(900ms);
    EXPECT_THAT(soundsSince(player, struck), ElementsAre("timesUp on 19 at 0", "bwip on 20 at 0"));
    EXPECT_THAT(player.get("X").centre, isAt(player.get("blankCard").centre + Vec2{2, -4}));
    // The first question was answered right, so this cross stands for the late one and shows that
    // the limit struck once.
    EXPECT_EQ(player.findAll("progressX").size(), 1U);

    player.waitForInput();
    EXPECT_FALSE(player.sees("X"));
}

TEST(Quiz, WithoutALimitAQuestionWaits) {
    Player player;
    startGame(player, quiz);
    player.wait(120s);
    EXPECT_TRUE(player.takesInput());
    EXPECT_FALSE(player.sees("progressX"));
}

TEST(Quiz, TheMusicGainsALayerWithEachOfTheFirstThreeQuestionsButStaysAwayInAReplay) {
    Player player;
    startGame(player, quiz);
    // One entry for each channel in `layerVolumes`: only the first layer sounds at the start, and
    // the others are there at volume 0.
    std::vector<double> expected{1, 0, 0, 0};
    for (std::size_t question = 1; question <= numEquations; ++question) {
        player.waitForInput();
        EXPECT_EQ(layerVolumes(player), expected) << question;
        answerQuiz(player, Answer::Wrong);
        // Question 1 raises the second layer, and question 3 the fourth. From then on the list
        // stays at four ones.
        if (question < expected.size()) expected[question] = 1;
    }
    leaveScoreScreen(player, GameExit::Replay);
    answerQuiz(player, Answer::Right);
    player.waitForInput();
    // Empty, not four zeros: in a replay the layers are not even present.
    EXPECT_THAT(layerVolumes(player), IsEmpty());
}

TEST(Quiz, RightWrongAndLateAnswersAddUpToThePercentageAndTheTime) {
    Player player{withTimeLimit(3)};
    startGame(player, {.kind = GameKind::Quiz, .sign = Sign::DividedBy, .rangeButton = 12});
    const Duration start = player.now();
    // Plus is right, minus is wrong, and a dot lets the time run out. That makes seven right, two
    // wrong and one late, hence seven ticks, three crosses and 70%.
    for (const char turn : std::string_view{"++-+.++-++"}) {
        player.waitForInput();
        // Clears the record at every turn, so that after the loop only sounds from the last answer
        // on remain.
        player.forget();
        if (turn == '.') {
            player.waitToSee("X");
        } else {
            answerQuiz(player, turn == '+' ? Answer::Right : Answer::Wrong);
        }
    }
    player.wait(900ms);
    EXPECT_EQ(player.findAll("progressCheck").size(), 7U);
    EXPECT_EQ(player.findAll("progressX").size(), 3U);

    player.waitToSee("balloon");
    EXPECT_THAT(player.heard("soundShortClap"), IsEmpty())
        << "the last answer leaves the cheering to the crowd";
    EXPECT_THAT(soundsSince(player, {}), Contains(StartsWith("crowdAmazed on 15")));

    player.waitToSee("reportCard");
    const int frames = static_cast<int>((player.now() - start) / tickLength);
    // The report card appears slightly after the quiz's clock has stopped, so a reading two ticks
    // earlier is accepted too, in case a full second passed in between.
    EXPECT_TRUE(player.sees(quizTimeText(frames)) || player.sees(quizTimeText(frames - 2)));
    player.wait(6s);
    EXPECT_TRUE(player.sees("70%"));
    EXPECT_EQ(player.heard("percentage70").size(), 1U);
}

TEST(Quiz, TheTimeIsWrittenInWholeMinutesAndSeconds) {
    // The count is in frames, 60 to a second, and a started second is dropped: 599 frames are just
    // under ten seconds and still read 00:09.
    EXPECT_EQ(quizTimeText(9 * 60 + 59), "Time 00:09");
    EXPECT_EQ(quizTimeText(125 * 60), "Time 02:05");
    EXPECT_EQ(quizTimeText(600 * 60), "Time 10:00");
}

TEST(Quiz, CardsThatSlideAwayTakeNoPick) {
    Player player;
    startGame(player, quiz);
    player.wait(3s);
    const auto leaveThenTryAll = [&] {
        pressBack(player);
        // The cards are still on the screen while they slide out, so each can be tapped, but only
        // the click of the exit may be heard.
        for (const SeenCard& card : readCards(player)) player.tap(card.paper.centre);
    };
    EXPECT_THAT(soundsAfter(player, leaveThenTryAll, 50ms), ElementsAre(StartsWith("click")));
    EXPECT_FALSE(player.sees("blankCard"));
}

}  // namespace
}  // namespace plumora
