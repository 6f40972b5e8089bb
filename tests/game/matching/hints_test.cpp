/*
 * Times the hints and the peek button of a matching game by its sounds and by the number of faces
 * showing. Times are read from a watch that startWatch resets, so an expected value often adds up
 * several steps since the last reset. The hint tests follow the idle spell; the peek tests cover
 * how a peek delays a hint, takes over its card, keeps the stacking and ends with the game.
 */
#include "game/matching/match.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// 500 frames, of which the first may come at once.
constexpr double idleMilliseconds = 499.5 * inMilliseconds(tickLength);

// Counts the sounds already heard first, so that an earlier hint is not taken for the next one.
// The result is measured from the watch's last start, not from this call.
double timeOfHint(Match& game) {
    const auto before = game.heard("pop").size();
    return game.timeOf([&] { return game.heard("pop").size() > before; });
}

TEST(Hint, ShowsAnotherCardForAMomentAfterEveryIdleSpell) {
    Match game{PlayMode::Memory};
    Vec2 previous;
    for (int hint = 0; hint < 12; ++hint) {
        EXPECT_THAT(timeOfHint(game), isAbout(idleMilliseconds));
        // Restarted at the hint itself, so the next idle spell is counted from there and includes
        // the time the card lies open.
        game.startWatch();
        EXPECT_THAT(game.timeOf([&] { return game.faceCount() == 1; }), isAbout(50));
        const Vec2 shown = game.pairs().front();
        // exchange stores the new place and returns the one before, so neighbouring hints are
        // compared.
        EXPECT_FALSE(isSamePlace(std::exchange(previous, shown), shown));
        EXPECT_THAT(game.timeOf([&] { return game.faceCount() == 0; }), isAbout(1600));
    }
}

TEST(Hint, APickedHintCardStaysUpAndNoHintComesUntilItsPairIsJudged) {
    Match game{PlayMode::Memory};
    const auto places = game.learnPairs();
    timeOfHint(game);
    game.wait(500ms);
    const Vec2 shown = game.pairs().front();
    game.tap(shown);
    // Has to outlast an idle spell, or the missing second hint would prove nothing.
    game.wait(20s);
    EXPECT_THAT(game.heard("pop"), SizeIs(1));
    EXPECT_TRUE(game.showsFace(shown));

    game.startWatch();
    // If the hinted card belongs to the first pair this taps its partner, otherwise a card of
    // another pair. The time expected below is the same for both outcomes.
    game.tap(isSamePlace(shown, places[0]) ? places[1] : places[0]);
    EXPECT_THAT(timeOfHint(game), isAbout(300 + 350 + idleMilliseconds));
}

TEST(Hint, NeitherHintNorPeekIsOfferedWhenTheCardsLieOpen) {
    Match game{PlayMode::ShowMe};
    game.wait(20s);
    EXPECT_THAT(game.heard("pop"), IsEmpty());
    EXPECT_FALSE(game.sees("peekButton"));
}

TEST(Peek, ShowsAllWhileHeldAndAMomentLongerAndPutsOffTheHint) {
    Match game{PlayMode::Memory};
    game.wait(1s);
    game.startWatch();
    const Vec2 button = game.get("peekButton").centre;
    game.touch(TouchPhase::Began, button);
    EXPECT_THAT(game.timeOf([&] { return game.faceCount() == game.cardCount(); }), isAbout(50));
    game.waitTill(10s);
    game.touch(TouchPhase::Ended, button);
    game.waitTill(11s);
    // The cards would close 1550 ms after the release at 10 s, so this tap at 11 s finds them
    // still open and starts that time anew: they close at 12,550 ms, not 11,550.
    game.tap(button);

    EXPECT_THAT(game.timeOf([&] { return game.faceCount() == 0; }), isAbout(11'000 + 1550));
    // After a peek the idle spell runs from the moment the cards have closed.
    EXPECT_THAT(timeOfHint(game), isAbout(11'000 + 1550 + idleMilliseconds));
    // The second press, with the cards already open, makes no sound.
    EXPECT_THAT(game.timesOf("corner"), ElementsAre(0));
}

TEST(Peek, TakesAHintCardOverAndLeavesOnlyThePickedCardUp) {
    Match game{PlayMode::Memory};
    timeOfHint(game);
    // Short enough that the hint card, which closes after 1600 ms, is still up.
    game.wait(1s);
    const Vec2 shown = game.pairs().front();
    game.tap("peekButton");
    game.wait(1s);
    EXPECT_EQ(game.faceCount(), game.cardCount());
    game.tap(shown);
    game.wait(1s);
    EXPECT_EQ(game.faceCount(), 1);
    EXPECT_TRUE(game.showsFace(shown));
}

/// Where the cards lie, bottom first, each from the bottom one.
std::vector<Vec2> stacking(const Player& player) {
    const auto cards = readCards(player);
    std::vector<Vec2> places;
    // Offsets from the bottom card cancel out any movement of the whole board. Without cards the
    // loop does not run, so front is not called on an empty list.
    for (const SeenCard& card : cards) places.push_back(card.paper.centre - cards.front().paper.centre);
    return places;
}

TEST(Peek, TheShowMeDealAndAPeekLeaveTheCardsStackedAsTheyWereDealt) {
    for (const PlayMode mode : {PlayMode::ShowMe, PlayMode::Memory}) {
        Match game{mode};
        const auto dealt = stacking(game);
        // Show Me turns the cards by itself; Memory needs the peek.
        if (mode == PlayMode::Memory) {
            game.waitToSee("peekButton");
            game.tap("peekButton");
        }
        game.wait(200ms);
        ASSERT_EQ(game.faceCount(), game.cardCount());
        const auto turned = stacking(game);
        ASSERT_EQ(turned.size(), dealt.size());
        for (std::size_t card = 0; card < dealt.size(); ++card) {
            EXPECT_NEAR(turned[card].x, dealt[card].x, 0.01) << card;
            EXPECT_NEAR(turned[card].y, dealt[card].y, 0.01) << card;
        }
    }
}

TEST(Peek, AnswersAtTheExitUntilItsButtonHasFaded) {
    for (const auto& [sinceBack, answers] : {std::pair{300ms, true}, {800ms, false}}) {
        Match game{PlayMode::Memory};
        game.waitForInput();
        // Read before the exit starts, because the button fades during it.
        const Vec2 button = game.get("peekButton").centre;
        pressBack(game);
        game.wait(sinceBack);
        game.forget();
        game.tap(button);
        game.wait(100ms);
        EXPECT_EQ(game.heard("corner").size(), answers ? 1U : 0U) << sinceBack.count();
        EXPECT_EQ(game.faceCount() == game.cardCount(), answers) << sinceBack.count();
    }
}

}  // namespace
}  // namespace plumora
