/*
 * Tests how the cursor moves through the menus, first as plain data and then on a running player.
 * The first test compares the focus links of the page descriptions with tables of button numbers,
 * counted from 1. The others run for a store with a remote and one with a controller: they press
 * keys and read the frame picture from the scene, along with the sounds, to learn which button is
 * marked. The fixture's press() waits for input around each key, while tests of timing press
 * directly on the player.
 */
#include <gtest/gtest.h>

#include "menus/choose/button_pages.h"
#include "menus/choose/range_page.h"
#include "support/player/card_reading.h"
#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Where an arrow leads from each button in turn; 0 where nothing moves.
std::vector<int> targets(const ChoosePage& page, Direction direction) {
    std::vector<int> numbers;
    for (const FocusLinks& links : page.focusOrder) numbers.push_back(links.toward(direction));
    return numbers;
}

TEST(FocusOrder, WrapsAroundOnEveryScreen) {
    struct Case {
        ChoosePage page;
        std::vector<int> up, down, left, right;
    };
    // Lists are indexed by button, so the first entry is where button 1 leads. The multiplier page
    // has rows of four with three buttons in the last, so a column is not kept: down from 4 gives
    // 8, 12, 15 and then 3. Pages with a single column have 0 to the sides, and the match page, a
    // single row, has 0 up and down.
    for (const Case& test : std::initializer_list<Case>{
             {operationPage(), {2, 1}, {2, 1}, {0, 0}, {0, 0}},
             {chooseGamePage(), {3, 1, 2}, {2, 3, 1}, {0, 0, 0}, {0, 0, 0}},
             {matchPage({}), {0, 0}, {0, 0}, {2, 1}, {2, 1}},
             {modePage({}), {2, 1}, {2, 1}, {0, 0}, {0, 0}},
             {rangePage({}),
              {13, 14, 15, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
              {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 1, 2, 3},
              {4, 1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 15, 13, 14},
              {2, 3, 4, 1, 6, 7, 8, 5, 10, 11, 12, 9, 14, 15, 13}},
             {rangePage({.gameplayName = GameKind::EquationsToEquations}),
              {7, 8, 9, 1, 2, 3, 4, 5, 6},
              {4, 5, 6, 7, 8, 9, 1, 2, 3},
              {3, 1, 2, 6, 4, 5, 9, 7, 8},
              {2, 3, 1, 5, 6, 4, 8, 9, 7}},
         }) {
        SCOPED_TRACE(test.page.caption);
        // A page with a button but no links for it would leave that button out of the cursor's
        // reach.
        EXPECT_EQ(test.page.focusOrder.size(), test.page.buttons.size());
        EXPECT_EQ(targets(test.page, Direction::Up), test.up);
        EXPECT_EQ(targets(test.page, Direction::Down), test.down);
        EXPECT_EQ(targets(test.page, Direction::Left), test.left);
        EXPECT_EQ(targets(test.page, Direction::Right), test.right);
    }
}

// Picture names without their ending. The frame depends on the button and not just on the screen:
// the multiplier grid uses singleFrame on 1, 4 and 11 but spanFrame on 15.
constexpr const char* wideFrame = "controllerOptionButtonCursor";
constexpr const char* tileFrame = "activityButtonCursor";
constexpr const char* singleFrame = "controllerMultiplierButtonCursor";
constexpr const char* spanFrame = "controllerMultiplierRangeButtonCursor";
constexpr const char* valuesFrame = "controllerRangeButtonCursor";

/// On the operation screen of a store's cursor build, the moment it takes input.
struct MenuFocusTest : testing::TestWithParam<const char*> {
    // Goes from the title to the operation screen with buttonA, which works on both stores, and
    // then drops the sounds made so far.
    MenuFocusTest() {
        press({"buttonA"});
        player.forget();
    }

    // A key pressed while screens change is lost, hence the wait before each one. The last wait
    // leaves the player ready for a check.
    void press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            player.waitForInput();
            player.press(key);
        }
        player.waitForInput();
    }

    std::vector<SceneNode> frames() const {
        auto nodes = player.scene();
        std::erase_if(nodes, [](const SceneNode& node) { return !node.image.ends_with("Cursor.png"); });
        return nodes;
    }

    Player player{{.options = {"--store", GetParam()}}};
};

TEST_P(MenuFocusTest, TheFrameMarksAndNamesTheButtonThatSelectChooses) {
    struct Step {
        const char* key;
        const char* frame;
        Vec2 place;
        Names sounds;
    };
    // One continuous walk: each step starts where the one before ended. On the grid, left from 1
    // wraps to 4, up goes to 15 and up again to 11, as in the table of links. An arrow that leads
    // nowhere still shakes but names no button, as the first step shows. The shakes take channels
    // 30 and 31 in turn, across screens too. The last menu key is pressed on the top screen and
    // makes no sound.
    for (const Step& step : std::initializer_list<Step>{
             {"left", wideFrame, {256, 142}, {"shake@30"}},
             {"up", wideFrame, {256, 242}, {"subtraction@12", "shake@31"}},
             {"buttonA", wideFrame, {256, 107}, {"click@29", "practice@12"}},
             {"buttonA", singleFrame, {76, 96}, {"click@29", "mRangeButton1@12"}},
             {"left", singleFrame, {436, 96}, {"mRangeButton4@12", "shake@30"}},
             {"up", spanFrame, {419, 317}, {"mRangeButton15@12", "shake@31"}},
             {"up", singleFrame, {316, 226}, {"mRangeButton11@12", "shake@30"}},
             {"buttonB", wideFrame, {256, 107}, {"click@29", "practice@12"}},
             {"up", wideFrame, {256, 307}, {"matchGames@12", "shake@31"}},
             {"buttonA", tileFrame, {131, 192}, {"click@29", "groups@12"}},
             {"right", tileFrame, {381, 192}, {"numbersAndGroups@16", "shake@30"}},
             {"buttonA", valuesFrame, {101, 114}, {"click@29", "rangeButton1Division@12"}},
             {"down", valuesFrame, {101, 199.5}, {"rangeButton4Division@12", "shake@31"}},
             {"buttonA", wideFrame, {256, 142}, {"click@29", "flipIt3@16"}},
             {"down", wideFrame, {256, 242}, {"showMe@16", "shake@30"}},
             {"back", valuesFrame, {101, 114}, {"click@29", "rangeButton1Division@12"}},
             {"menu", wideFrame, {256, 142}, {"click@29", "addition@12"}},
             {"menu", wideFrame, {256, 142}, {}},
         }) {
        SCOPED_TRACE(std::string{step.key} + " on " + stateName(player));
        player.press(step.key);
        // Longer than the 700 ms for which a change of screen ignores keys, so the next step's key
        // counts.
        player.wait(1s);
        EXPECT_EQ(takeSounds(player), step.sounds);
        // An assertion that stops the test, because the lines below read the first frame.
        ASSERT_EQ(frames().size(), 1);
        EXPECT_EQ(stemOf(frames()[0].image), step.frame);
        EXPECT_THAT(frames()[0].centre, isAt(step.place));
    }
    press({"back"});
    EXPECT_EQ(stateName(player), "title");
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_P(MenuFocusTest, TheFrameWaitsForItsScreenAndThenBreathes) {
    player.press("buttonA");
    // One millisecond before input opens: the down key is dropped, so there is no frame yet and no
    // shake beside the click.
    player.wait(699ms);
    player.press("down");
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_THAT(takeSounds(player), ElementsAre("click@29"));

    player.wait(701ms);
    // Samples a second apart alternate between full and half strength. Pressing down before each
    // sample shows that a move on this screen does not restart the breathing, unlike on the grid.
    for (const double alpha : {1.0, 0.5, 1.0, 0.5}) {
        player.press("down");
        EXPECT_NEAR(player.get(wideFrame).alpha, alpha, 0.01);
        player.wait(1s);
    }
}

TEST_P(MenuFocusTest, AMovePulsesOnlyTheNewButton) {
    player.press("down");
    player.wait(100ms);
    player.press("down");
    // The second move comes 100 ms into the first button's pulse and puts that button back to its
    // plain width of 430 at once.
    EXPECT_EQ(player.get("divisionButton").size.width, 430);
    player.wait(140ms);
    // The peak, 140 ms after the move, is 430 * 1.125 = 483.75; 70 ms later the pulse is over.
    EXPECT_NEAR(player.get("multiplicationButton").size.width, 430 * 1.125, 0.5);
    player.wait(70ms);
    EXPECT_EQ(player.get("multiplicationButton").size.width, 430);
}

TEST_P(MenuFocusTest, OnTheGridAMoveBrightensTheFrameAndATouchPicksWhatItMarks) {
    // Leads over the match games to the multiplier grid and then one button right, so the cursor
    // stands on 2.
    press({"buttonA", "up", "buttonA", "buttonA", "right"});
    EXPECT_EQ(player.get(singleFrame).alpha, 1);
    player.wait(1210ms);
    EXPECT_NEAR(player.get(singleFrame).alpha, 0.5, 0.01);

    // The touch lands on 7, but the choice is the marked 2, which the cards of the game prove. The
    // down key after it belongs to the mode screen, where it moves to showMe.
    player.tap("7Digit");
    press({"down", "buttonA"});
    const auto cards = readCards(player);
    ASSERT_FALSE(cards.empty());
    for (const SeenCard& card : cards) {
        const auto* fact = std::get_if<Fact>(&card.face.value());
        // Cards that carry no Fact, such as a bare number, say nothing about the multiplier and
        // pass.
        EXPECT_TRUE(!fact || fact->first == 2 || fact->second == 2);
    }
}

TEST_P(MenuFocusTest, SelectIsAKeyOfTheRemoteAlone) {
    press({"select"});
    // The parameter is a const char*, so one side must be a std::string for the text to be
    // compared and not the pointers.
    EXPECT_EQ(stateName(player), GetParam() == std::string{"Ouya"} ? "operation" : "chooseGame");
}

INSTANTIATE_TEST_SUITE_P(, MenuFocusTest, testing::Values("Amazon FTV", "Ouya"),
                         [](const auto& info) { return info.index == 0 ? "Remote" : "Controller"; });

}  // namespace
}  // namespace plumora
