/*
 * Taps cards and checks what a pick does on screen and in sound, up to the burst of a found pair
 * or the turning back of a wrong one. learnPairs() gives the places so that 0 and 1 are partners,
 * as are 2 and 3, and restarts the watch; tests without it count from the first deal. startWatch
 * also forgets the sounds heard so far, so it marks the start of what is counted.
 */
#include <map>

#include "game/matching/match.h"
#include "shell/sound/clips.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Picking, WaitsForTheArmingButNotForTheEndOfTheSlide) {
    Match game{PlayMode::ShowMe};
    game.waitTill(500ms);
    const Vec2 place = game.pairs().front();
    // At 500 ms the cards are not armed yet, so this tap is lost.
    game.tap(place);
    EXPECT_THAT(game.heard("flip"), IsEmpty());

    EXPECT_THAT(game.timeOfInput(), isAbout(550));
    game.tap(place);
    EXPECT_THAT(game.heard("flip"), SizeIs(1));
    // Read right after the pick: a second later the card must still be there and not have slid
    // further.
    const double x = game.matcher.cardAt(place).paper.centre.x;
    game.wait(1s);
    EXPECT_NEAR(game.matcher.cardAt(place).paper.centre.x, x, 0.01);
}

TEST(Picking, TurnsSpeaksPopsAndFloatsAFaceDownCard) {
    Match game{PlayMode::Memory};
    const Vec2 place = game.learnPairs().front();
    game.tap(place);
    EXPECT_THAT(game.timeOf([&] { return game.showsFace(place); }), isAbout(50));
    EXPECT_THAT(game.timesOf("flip"), ElementsAre(0));

    // The pop overshoots to 1.5, falls back to full size and ends at 1.15, the size at which the
    // card floats.
    for (const auto& [time, scale] : {std::pair{100ms, 1.5}, {200ms, 1.0}, {300ms, 1.15}}) {
        game.waitTill(time);
        EXPECT_NEAR(game.scaleAt(place), scale, 0.01) << time.count();
    }
    const std::string number = clips::gameNumSounds(valueOf(*game.matcher.cardAt(place).face)).file();
    EXPECT_THAT(game.timesOf(stemOf(number)), ElementsAre(100));
    EXPECT_TRUE(game.sees("cardShadow"));

    // The bob starts at 300 ms, when the turn and the pop are over. A quarter of it takes about
    // 783 ms, so the card is lowest at 1083 and highest at about 300 + 3 x 783, or 2650.
    for (const auto& [time, sunk] : {std::pair{1083ms, 5.0}, {2650ms, -5.0}}) {
        game.waitTill(time);
        EXPECT_NEAR(game.matcher.cardAt(place).paper.centre.y, place.y + sunk, 0.1);
    }
    game.tap(place);
    EXPECT_THAT(game.heard("flip"), SizeIs(1));
}

TEST(Picking, ASecondPickSettlesItsPartnerAndAThirdQuickTapFloatsUntilTheFourth) {
    Match game{PlayMode::Memory};
    const auto places = game.learnPairs();
    // Positive means below the place, since y grows downwards.
    const auto heightAt = [&](Vec2 place) { return game.matcher.cardAt(place).paper.centre.y - place.y; };
    game.tap(places[0]);
    game.waitTill(1100ms);
    EXPECT_GT(heightAt(places[0]), 4);
    game.tap(places[2]);
    game.waitTill(1150ms);
    // Cards 0 and 1 are partners, but picks are judged in the order they were made, so 0 goes with
    // 2 and fails while 1 stays alone.
    game.tap(places[1]);
    game.waitTill(1200ms);
    EXPECT_NEAR(heightAt(places[0]), 0, 0.01);
    EXPECT_NEAR(game.scaleAt(places[0]), 1.15, 0.01);

    // The first two are judged a wrong pair while the third still turns; it floats all the same.
    game.waitTill(1150ms + 300ms + 785ms);
    EXPECT_NEAR(heightAt(places[1]), 5, 0.1);
    game.tap(places[3]);
    game.wait(100ms);
    EXPECT_NEAR(heightAt(places[1]), 0, 0.01);
}

TEST(Picking, ACardPickedAgainWithoutTurningBobsOnFromWhereItsFloatStopped) {
    Match game{PlayMode::ShowMe};
    const auto places = game.learnPairs();
    const auto heightAt = [&](Vec2 place) { return game.matcher.cardAt(place).paper.centre.y - place.y; };
    // A quarter of its bob: the card has sunk all the way when the wrong partner settles it.
    game.tap(places[0]);
    // Open cards do not turn, so the bob starts at 100 ms here rather than 300; 47 ticks later a
    // quarter of it is done.
    game.waitTill(100ms + 47 * tickLength);
    game.tap(places[2]);
    game.wait(1s);
    ASSERT_NEAR(heightAt(places[0]), 0, 0.01);

    game.startWatch();
    game.tap(places[0]);
    game.waitTill(200ms);
    // A bob begun anew would be just 100 ms into its first quarter of some 783 and would have sunk
    // far less than 4.
    EXPECT_GT(heightAt(places[0]), 4);
}

TEST(Picking, TheShadowKeepsItsDistanceFromTheCardWhileItPopsAndFloats) {
    Match game{PlayMode::Memory};
    const Vec2 place = game.learnPairs().front();
    game.tap(place);
    // The card's scale goes from 1.5 to 1.15 within these samples, yet the offset must not scale
    // with it.
    for (const Duration time : {60ms, 100ms, 150ms, 300ms, 1000ms}) {
        game.waitTill(time);
        const Vec2 offset = game.get("cardShadow").centre - game.matcher.cardAt(place).paper.centre;
        EXPECT_NEAR(offset.x, 3.1, 0.01) << time.count();
        EXPECT_NEAR(offset.y, 4.75, 0.01) << time.count();
    }
}

TEST(Picking, AFoundPairHopsWithTheLockClosedAndBursts) {
    // The second value is when the second pick's motion ends: 100 ms for an open card, 300 for one
    // that has to turn.
    for (const auto& [mode, judged] : {std::pair{PlayMode::ShowMe, 100}, {PlayMode::Memory, 300}}) {
        Match game{mode};
        const auto places = game.learnPairs();
        game.tap(places[0]);
        game.wait(1s);
        game.startWatch();
        game.tap(places[1]);
        // The hop lasts 300 ms and peaks halfway; in Memory it runs from 300 to 600 with its top
        // at 450.
        game.waitTill((judged + 150) * 1ms);
        EXPECT_NEAR(game.matcher.cardAt(places[0]).paper.centre.y, places[0].y - 20, 0.1);
        EXPECT_THAT(game.timeOfInput(), isAbout(judged + 300));
        EXPECT_THAT(game.timesOf("corner"), ElementsAre(judged));
        EXPECT_THAT(game.timesOf("pop1"), ElementsAre(judged + 300));
        EXPECT_EQ(game.cardCount(), std::ssize(places) - 2);
        EXPECT_THAT(game.findAll("confettiParticle"), SizeIs(52));
        game.wait(3s);
        EXPECT_FALSE(game.sees("confettiParticle"));
    }
}

TEST(Picking, AWrongPairStaysUpAMomentAndTakesTouchesOnceItLiesFaceDown) {
    Match game{PlayMode::Memory};
    const auto places = game.learnPairs();
    game.tap(places[0]);
    game.tap(places[2]);
    game.waitTill(600ms);
    EXPECT_EQ(game.faceCount(), 2);
    game.tap(places[0]);
    // That is 300 ms of turning up, 300 of waiting and 50 of turning edge-on. The taps at 600 and
    // 650 come before the cards lie flat and make no flip.
    EXPECT_THAT(game.timeOf([&] { return game.faceCount() == 0; }), isAbout(650));
    game.tap(places[0]);

    game.waitTill(700ms);
    EXPECT_TRUE(game.liesFlat(places[0]) && game.liesFlat(places[2]) && !game.sees("cardShadow"));
    game.tap(places[0]);
    EXPECT_THAT(game.timesOf("flip"), ElementsAre(0, 0, 700));
}

TEST(Picking, AWrongPairStaysUpLongerOnABiggerBoardIfItTakesALaterPair) {
    // By the board's cards: each wrong pair of one card of every pair, from the taps to the moment that both
    // faces have turned away. Those are 300 ms of turning up, the wait, and 50 ms of turning edge-on; the
    // wait depends on the later dealt of the two pairs, and of n pairs the k-th is the later in k - 1.
    const std::map<int, std::vector<double>> expected{
        {4, {650}},
        {6, {650, 650, 650}},
        {8, {650, 650, 650, 750, 750, 750}},
        {10, {650, 650, 650, 750, 750, 750, 850, 850, 850, 850}},
    };
    constexpr Duration untilFaceDown = 50ms;  // Then the cards take touches again.
    Match game{PlayMode::Memory};
    std::map<int, std::vector<double>> times;
    for (int level = 0; times.size() < expected.size(); ++level) {
        ASSERT_LT(level, 30) << "not every board size came up";
        const auto places = game.learnPairs();
        // A board size met before is not measured again; its level is just won to reach the next.
        const auto [board, isNew] = times.try_emplace(static_cast<int>(places.size()));
        for (std::size_t first = 0; isNew && first < places.size(); first += 2) {
            for (std::size_t second = first + 2; second < places.size(); second += 2) {
                game.startWatch();
                game.tap(places[first]);
                game.tap(places[second]);
                // Right after the taps no face is up yet, so waiting for a count of 0 straight
                // away would end at once.
                game.waitUntil([&] { return game.faceCount() == 2; });
                board->second.push_back(game.timeOf([&] { return game.faceCount() == 0; }));
                game.wait(untilFaceDown);
            }
        }
        std::ranges::sort(board->second);
        game.matcher.winLevel();
        game.matcher.enjoyReward();
    }
    // Four pairs, for example, give six wrong pairs: three without the last dealt pair at 300 +
    // 300 + 50 = 650, and three with it at 300 + 400 + 50 = 750.
    for (const auto& [cards, stays] : expected) {
        SCOPED_TRACE(std::to_string(cards) + " cards");
        EXPECT_THAT(times.at(cards),
                    testing::Pointwise(testing::DoubleNear(inMilliseconds(tickLength)), stays));
    }
}

TEST(Picking, AWrongPairOfOpenCardsSettlesAtOnceAndSlowsLaterPicksEvenInTheNextGame) {
    Match game{PlayMode::ShowMe};
    auto places = game.learnPairs();
    game.tap(places[0]);
    game.tap(places[2]);
    game.waitTill(200ms);
    EXPECT_TRUE(game.liesFlat(places[0]) && game.liesFlat(places[2]) && !game.sees("cardShadow"));
    EXPECT_EQ(game.faceCount(), game.cardCount());

    startGame(game, {});
    places = game.learnPairs();
    game.tap(places[0]);
    game.tap(places[1]);
    game.wait(1s);
    // The sound comes at 400 ms, later than the 100 or 300 measured for a found pair with no wrong
    // pair before it.
    EXPECT_THAT(game.timesOf("corner"), ElementsAre(400));
}

TEST(Picking, ACardPickedInAnEarlyPeekIsNotArmedAgainToPairWithItself) {
    Match game{PlayMode::Memory};
    game.waitTill(100ms);
    game.tap("peekButton");
    game.waitTill(450ms);
    const Vec2 place = game.pairs().front();
    game.tap(place);
    game.waitTill(600ms);
    // The usual arming at 550 ms has passed by now; had it armed the picked card again, this tap
    // would add a second flip.
    game.tap(place);
    game.wait(2s);
    EXPECT_THAT(game.timesOf("flip"), ElementsAre(450));
    EXPECT_EQ(game.faceCount(), 1);
}

TEST(Picking, OverlappingHopsLeaveTheLockClosedUntilTheNextLevelIsArmed) {
    Match game{PlayMode::ShowMe};
    for (const Vec2 place : game.learnPairs()) {
        game.tap(place);
        game.wait(50ms);
    }
    game.waitUntil([&] { return game.cardCount() == 0; });
    game.startWatch();
    // The 950 ms run to the next deal and the 550 to its arming. Had the end of one hop opened the
    // lock, input would be there at once.
    EXPECT_THAT(game.timeOfInput(), isAbout(950 + 550));
}

TEST(Picking, AStormOfTapsAndPeeksLeavesEveryCardInPlay) {
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        const bool isMemory = seed % 3 != 0;
        Match game{isMemory ? PlayMode::Memory : PlayMode::ShowMe, {"--epoch", std::to_string(seed)}};
        game.matcher.winLevels(2);
        auto targets = game.learnPairs();
        const Vec2 spared = targets.back();  // So that the storm does not win the level.
        targets.pop_back();
        if (isMemory) targets.push_back(game.get("peekButton").centre);
        Random random(seed);
        for (int tap = 0; tap < 60; ++tap) {
            game.tap(random.pick(targets));
            game.wait(random.oneIn(15) ? 1500ms : random.between(0, 8) * tickLength);
        }
        game.wait(2s);
        // An odd count of flips leaves one card picked and floating, and the spared card gives it
        // a partner. A peek makes no flip sound, so it does not upset the count.
        if (game.heard("flip").size() % 2 == 1) game.tap(spared);
        game.wait(2s);

        for (const SeenCard& card : readCards(game)) EXPECT_TRUE(game.liesFlat(card.paper.centre));
        EXPECT_EQ(game.faceCount(), isMemory ? 0 : game.cardCount());
        // The spared card may have completed the last pair, and then the clap has been heard;
        // otherwise winning the level shows that the cards left can still be picked.
        if (game.heard("soundShortClap").empty()) game.matcher.winLevels(1);
    }
}

}  // namespace
}  // namespace plumora
