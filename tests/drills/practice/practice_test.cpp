/*
 * Checks the practice drill against a small model of its pile, and its steps against exact times.
 * The long test first leafs through the pile to learn its order, then gives the same random
 * presses to the game and to the model and compares the visible cards before each press. The other
 * tests fix what the model leaves out: the moment at which cards change places, the sounds and
 * lock of each step, the end of the pile, its place on the screen and the way of the hand cursor.
 */
#include <deque>

#include "drills/drill_testing.h"

namespace plumora {
namespace {

using namespace testing;
using enum PracticeItem;

constexpr GameChoice practice{.kind = GameKind::FlashCardPractice};

// The list runs from the bottom card to the top one, so `back()` is the card being asked.
std::vector<CardFace> facesOnScreen(const Player& player) {
    std::vector<CardFace> faces;
    for (const SeenCard& card : readCards(player)) faces.push_back(card.face.value());
    return faces;
}

/// The pile as a child would hold it, top card first: leafing puts a card from one end to the other.
struct HandHeldPile {
    // The visible cards, top first, which is the reverse of the order in `facesOnScreen`.
    std::deque<Fact> shown;
    std::deque<Fact> waiting;  ///< The first comes in next.
    // Concerns the top card only; the cards below it always show their questions.
    bool showsAnswer = false;

    void press(PracticeItem item) {
        // A press on the card turns it over, and any other press leaves a question on top. This
        // must come first, since a turn of the card returns on the next line.
        showsAnswer = item == Card && !showsAnswer;
        if (item == Card) return;
        if (item == Left) {
            // The lowest visible card goes back to wait and the last waiting one comes on top. A B
            // C D E with F G waiting becomes G A B C D with E F waiting. Pushing before taking
            // also makes this work when nothing waits: A B becomes B A.
            waiting.push_front(shown.back());
            shown.pop_back();
            shown.push_front(waiting.back());
            waiting.pop_back();
            return;
        }
        // Only a leafed card goes back into the pile; a mastered one is dropped. From A B C D E
        // with F G waiting, Right gives B C D E F with G A waiting, and Correct gives the same
        // visible cards with only G waiting.
        if (item == Right) waiting.push_back(shown.front());
        shown.pop_front();
        // With nothing left to wait, a mastered card is not replaced and the visible pile shrinks.
        if (waiting.empty()) return;
        shown.push_back(waiting.front());
        waiting.pop_front();
    }

    /// Bottom first.
    std::vector<CardFace> faces() const {
        std::vector<CardFace> faces{shown.rbegin(), shown.rend()};
        // The top card is last in this order, and its question gives way to the value.
        if (showsAnswer) faces.back() = shown.front().value();
        return faces;
    }
};

/// Leafs once through the whole pile to learn its order.
HandHeldPile learnPile(Player& player, int size) {
    HandHeldPile pile;
    for (int index = 0; index < size; ++index) {
        // Leafing holds the lock for 600 ms, so after a second the next card lies on top and can
        // be read.
        player.wait(1s);
        const Fact top = readPileQuestion(player);
        // A card met twice would mean that the pile holds a fact twice or that leafing has changed
        // the order.
        EXPECT_THAT(pile.shown, Not(Contains(top)));
        EXPECT_THAT(pile.waiting, Not(Contains(top)));
        (index < 5 ? pile.shown : pile.waiting).push_back(top);
        pressInPractice(player, Right);
    }
    // As many leaves as there are cards bring the first card back on top, so the model matches the
    // screen again.
    return pile;
}

TEST(Practice, ThePileKeepsItsOrderItsPlaceAndItsCountUnderAnyRunOfPresses) {
    // The range button decides the size of the pile: 12 cards for buttons 7 and 12, 30 for button
    // 15.
    for (const auto& [rangeButton, size] : {std::pair{7, 12}, {12, 12}, {15, 30}}) {
        Player player;
        startGame(player,
                  {.kind = GameKind::FlashCardPractice, .sign = Sign::DividedBy, .rangeButton = rangeButton});
        HandHeldPile pile = learnPile(player, size);
        player.waitForInput();
        const Vec2 topPlace = readCards(player).back().paper.centre;
        // A fixed seed for each range button makes a failing run repeat itself.
        Random random{static_cast<std::uint64_t>(rangeButton)};
        // Only a mastered card brings the loop nearer to its end, so the number of presses is left
        // to chance.
        for (int mastered = 0; mastered < size;) {
            player.waitForInput();
            ASSERT_EQ(facesOnScreen(player), pile.faces());
            ASSERT_TRUE(player.sees(std::to_string(mastered) + " of " + std::to_string(size)));
            // A single card has no arrows, so Left and Right are not offered for it below.
            const bool canLeaf = pile.shown.size() > 1;
            if (canLeaf && !pile.showsAnswer) {
                ASSERT_THAT(readCards(player).back().paper.centre, isAt(topPlace));
            }

            const PracticeItem item =
                canLeaf ? random.pick(std::array{Card, Card, Left, Left, Right, Right, Correct})
                        : random.pick(std::array{Card, Card, Correct});
            // The game and the model get the same item, and the loop's next round compares them
            // once the lock is open again.
            pressInPractice(player, item);
            pile.press(item);
            mastered += item == Correct ? 1 : 0;
        }
        player.waitToSee(std::to_string(size) + " Cards");
    }
}

TEST(Practice, ALeafedCardStepsUpWithThePileBeforeTheNextOneTakesItsPlace) {
    Player player;
    startGame(player, practice);
    player.wait(1s);
    const std::vector<CardFace> before = facesOnScreen(player);
    pressInPractice(player, Right);
    const Duration pressed = player.now();

    // The wait is reckoned from the press, so time spent since then does not shift the moment of
    // the check.
    player.wait(pressed + 550ms - player.now());
    std::vector<CardFace> shown = facesOnScreen(player);
    // With A on top of B C D E, A now lies at the bottom and the other four have each moved up one
    // place.
    EXPECT_EQ(shown.front(), before.back());
    EXPECT_EQ(std::vector(shown.begin() + 1, shown.end()), std::vector(before.begin(), before.end() - 1));

    player.wait(pressed + 620ms - player.now());
    shown = facesOnScreen(player);
    // Within the next 70 ms the leafed card has given its place to one that was not visible
    // before; the four above it stay as they are.
    EXPECT_THAT(before, Not(Contains(shown.front())));
    EXPECT_EQ(std::vector(shown.begin() + 1, shown.end()), std::vector(before.begin(), before.end() - 1));
}

TEST(Practice, EachStepHasItsSoundsAndHoldsTheLockForItsTime) {
    struct Step {
        PracticeItem item;
        Duration time;
        std::vector<Matcher<std::string>> sounds;
    };
    // The steps run in this order on one pile and depend on each other. The last Left finds the
    // card turned, so the card is first turned back and the leafing sound comes at 205 ms; the
    // lock then holds for 205 + 600 = 805 ms.
    const std::vector<Step> steps{
        {Right, 600ms, {"nextCard on 15 at 0"}},
        {Left, 600ms, {"nextCard on 14 at 0"}},
        {Card, 350ms, {"flip on 16 at 0"}},
        {Card, 350ms, {"flip on 16 at 0", "cardReturn on 17 at 0"}},
        {Card, 350ms, {"flip on 16 at 0"}},
        {Left, 805ms, {"cardReturn on 17 at 0", "nextCard on 14 at 205"}},
        {Correct,
         601ms,
         {"soundShortClap on 10 at 0", praise("on 11 at 0"), "mastered on 12 at 0", "slideOff on 13 at 300"}},
    };
    Player player;
    startGame(player, practice);
    for (const Step& step : steps) {
        const auto pressTwice = [&] {
            pressInPractice(player, step.item);
            // This tap meets the closed lock. Were it taken, its sounds would break the exact list
            // below.
            player.tap("masteredButton");
        };
        EXPECT_THAT(soundsAfter(player, pressTwice, step.time - 1ms), ElementsAreArray(step.sounds));
        EXPECT_FALSE(player.takesInput());
        player.wait(1ms);
        EXPECT_TRUE(player.takesInput());
    }
}

TEST(Practice, TheArrowsGoWithTheSecondLastCardAndTheScoreFollowsTheLast) {
    Player player;
    startGame(player, practice);
    // Kept from the start, because the tap below is made at the arrow's place and not by its name.
    const Vec2 arrow = player.get("playArrow").centre;
    // Eleven of the twelve cards leave a single one, with nothing to leaf to.
    for (int card = 0; card < 11; ++card) pressInPractice(player, Correct);
    player.waitForInput();
    ASSERT_TRUE(player.sees("playArrow")) << "still fading";
    // An arrow that is still visible but fading must no longer react.
    EXPECT_THAT(soundsAfter(
                    player, [&] { player.tap(arrow); }, 1s),
                IsEmpty());
    EXPECT_FALSE(player.sees("playArrow"));

    pressInPractice(player, Correct);
    EXPECT_TRUE(player.sees("12 of 12"));
    // The score screen is pinned to one tick: not yet there after 1800 ms, there one tick later.
    player.wait(1800ms);
    EXPECT_FALSE(player.takesInput() || seesScoreScreen(player) || player.sees("masteredButton"));
    player.wait(tickLength);
    EXPECT_TRUE(seesScoreScreen(player));
}

TEST(Practice, ThePileStandsAtItsRangeButtonsOffset) {
    struct Case {
        Sign sign;
        int rangeButton;
        double offset;
    };
    Player player;
    std::optional<Vec2> plainPlace;
    for (const Case& one :
         {Case{Sign::Times, 2, 0}, {Sign::Times, 1, -0.5}, {Sign::Times, 3, -14}, {Sign::DividedBy, 3, -2}}) {
        startGame(player,
                  {.kind = GameKind::FlashCardPractice, .sign = one.sign, .rangeButton = one.rangeButton});
        const Vec2 place = readCards(player).front().paper.centre;
        // The first case has offset 0 and has to stay first, since the heights of all the others
        // are measured from it.
        if (!plainPlace) plainPlace = place;
        EXPECT_NEAR(place.x, halfW + one.offset, 0.01);
        EXPECT_NEAR(place.y, plainPlace->y + one.offset, 0.01);
        pressBack(player);
    }
}

TEST(PracticeCursor, MovesByItsTable) {
    struct Row {
        PracticeItem from, left, right, upOrDown;
    };
    // Left, Card and Right form a ring in that order, so going left from Left leads to Right. Up
    // and down switch between the ring and Correct, and from Correct they lead to Card.
    constexpr std::array<Row, 4> table{{
        {Correct, Left, Right, Card},
        {Card, Left, Right, Correct},
        {Left, Right, Card, Correct},
        {Right, Card, Left, Correct},
    }};
    for (const Row& row : table) {
        for (const bool hasArrows : {true, false}) {
            EXPECT_EQ(nextPracticeItem(row.from, Direction::Left, hasArrows),
                      hasArrows ? row.left : row.from);
            // Without arrows there is nothing beside the hand, so left and right keep it where it
            // is, while up and down work as before.
            EXPECT_EQ(nextPracticeItem(row.from, Direction::Right, hasArrows),
                      hasArrows ? row.right : row.from);
            EXPECT_EQ(nextPracticeItem(row.from, Direction::Up, hasArrows), row.upOrDown);
            EXPECT_EQ(nextPracticeItem(row.from, Direction::Down, hasArrows), row.upOrDown);
        }
    }
}

TEST(PracticeCursor, SelectPressesWhatTheHandPointsAtAndTheHandReturnsThere) {
    Player player{onStore("Ouya")};
    startGame(player, practice);
    player.wait(1s);
    // The hand starts on the button for a mastered card, a fixed step to the right of its centre
    // and below it.
    EXPECT_THAT(player.get("cursorHand").centre, isAt(player.get("masteredButton").centre + Vec2{55, 18}));
    for (const auto& [item, sound] : {std::pair{Right, "nextCard on 15 at 0"},
                                      {Left, "nextCard on 14 at 0"},
                                      {Card, "flip on 16 at 0"},
                                      {Correct, "mastered on 12 at 0"}}) {
        const PracticeItem pressed = item;
        EXPECT_THAT(soundsAfter(
                        player, [&] { pressInPractice(player, pressed); }, 200ms),
                    Contains(sound));
        // The hand is away while the step is running and comes back to the pressed item, not to
        // its starting place.
        EXPECT_FALSE(player.sees("cursorHand"));
        player.wait(1s);
        EXPECT_EQ(itemUnderHand(player), pressed);
    }
}

}  // namespace
}  // namespace plumora
