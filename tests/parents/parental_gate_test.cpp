/*
 * Drives the gate before the promotion tile and the parents' menu by touch, keys and stick, and
 * checks that it opens for the three digits of its challenge and for no near miss. The helpers
 * read the gate back from the scene, and steerIn uses the digit under the hand to choose its next
 * move. The way of entering digits is passed in as a callback, so the three kinds of input share
 * one script. Pauses between entries matter, because the gate drops presses that come too soon.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "parents/gate/gate_keypad.h"
#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 middle{256, 192};

/// What stands in the entry box, which is the only text at that height.
std::string entered(const Player& player) {
    std::string digits;
    for (const SceneNode& node : player.scene()) {
        if (std::abs(node.centre.y - player.get("parentalGateTextbox").centre.y) < 10) digits += node.text;
    }
    return digits;
}

/// The digit of the key under the tip of the hand.
int pointedAt(const Player& player) {
    // The centre of the hand's picture lies 23 and 28.5 off its fingertip. The search compares
    // exactly, so the tip must sit right on the centre of a key.
    const Vec2 tip = player.get("cursorHand").centre - Vec2{23, 28.5};
    const auto keys = player.findAll("parentalGateButton");
    const auto key = std::ranges::find(keys, tip, &SceneNode::centre);
    // Counting from the end makes the last key 11 - 1 = 10, which wraps to 0, and the tenth from
    // the end 11 - 10 = 1.
    return static_cast<int>(11 - (keys.end() - key)) % 10;
}

/// Enters digits with a controller, given its ways to move right and down.
void steerIn(Player& player, const std::vector<int>& digits, const Callback& right, const Callback& down) {
    for (const int digit : digits) {
        player.waitForInput();
        // Keys stand in two rows of five, so digits with the same remainder by 5 share a column.
        // From 1 to 8 the hand goes right to 2 and 3, then down to 8. The bound of ten steps ends
        // the loop if the hand does not move.
        for (int step = 0; step < 10 && pointedAt(player) != digit; ++step) {
            pointedAt(player) % 5 == digit % 5 ? down() : right();
        }
        player.press("buttonA");
    }
}

void pushStick(Player& player, const char* axis, double value) {
    // The stick is not brought back to zero between pushes; the pause alone makes the next one
    // count as a new step.
    player.host().axis({axis, value});
    player.wait(250ms);
}

/// Tries near misses and then the right digits at the gates of the promotion tile and the parents' menu.
void expectOnlyTheRightDigitsPass(Player& player, const std::function<void(std::vector<int>)>& enter) {
    for (const auto& [button, state] :
         {std::pair{"promoTile", "title"}, {"forParentsButton", "parentsMenu"}}) {
        SCOPED_TRACE(button);
        tapWhenReady(player, button);
        player.forget();
        // Read once, because a wrong answer leaves the challenge as it is. Near misses for 4 9 2
        // are 5 9 2, 4 0 2 and 4 9 3, each wrong in one place.
        const std::vector<int> challenge = readChallenge(player);
        for (std::size_t place = 0; place < challenge.size(); ++place) {
            std::vector<int> nearMiss = challenge;
            nearMiss[place] = (nearMiss[place] + 1) % 10;
            enter(nearMiss);
            player.wait(3s);
            ASSERT_EQ(stateName(player), "parentalGate");
        }
        enter(challenge);
        // The gate acts 500 ms after the last digit: nothing may have happened at 499 ms, and one
        // more must be enough.
        player.wait(499ms);
        EXPECT_THAT(openedLinks(player), IsEmpty());
        EXPECT_EQ(stateName(player), "parentalGate");
        player.wait(1ms);
        EXPECT_EQ(stateName(player), state);
        EXPECT_EQ(openedLinks(player).size(), player.state() == ScreenState::Title ? 1 : 0);
    }
}

TEST(Gate, OnlyTheRightDigitsPassByTouch) {
    Player player;
    expectOnlyTheRightDigitsPass(player, [&](const auto& digits) { tapDigits(player, digits); });
}

TEST(Gate, OnlyTheRightDigitsPassByKeys) {
    Player player{{.options = {"--store", "Chrome"}}};
    const auto right = [&] { player.press("right"); };
    const auto down = [&] { player.press("down"); };
    expectOnlyTheRightDigitsPass(player, [&](const auto& digits) { steerIn(player, digits, right, down); });
}

TEST(Gate, OnlyTheRightDigitsPassByStick) {
    Player player{{.options = {"--model", "Apple TV"}}};
    const auto right = [&] { pushStick(player, "leftX", 1); };
    const auto down = [&] { pushStick(player, "leftY", 1); };
    expectOnlyTheRightDigitsPass(player, [&](const auto& digits) { steerIn(player, digits, right, down); });
}

TEST(Gate, HastyPressesAreDroppedAndAWrongAnswerIsShakenOff) {
    Player player;
    player.waitForInput();
    player.tap("forParentsButton");
    // The delays add up, as a dropped press does not start the wait anew: 699 + 1 ms after the
    // gate is opened, 299 + 1 ms between digits and 779 + 1 ms after a wrong answer.
    const auto tapAfter = [&player](Duration delay, int digit) {
        player.wait(delay);
        tapGateKey(player, digit);
        return entered(player);
    };
    EXPECT_EQ(tapAfter(699ms, 9), "");
    EXPECT_EQ(tapAfter(1ms, 0), "0");
    EXPECT_EQ(tapAfter(299ms, 9), "0");
    EXPECT_EQ(tapAfter(1ms, 5), "05");
    // Wrong in the third place whatever the challenge is, so the answer fails even if 0 and 5
    // happen to be right.
    const int wrong = readChallenge(player)[2] == 6 ? 7 : 6;
    const std::string full = tapAfter(300ms, wrong);
    EXPECT_EQ(full, "05" + std::to_string(wrong));
    EXPECT_EQ(tapAfter(779ms, 9), full);
    EXPECT_EQ(tapAfter(1ms, 3), "3");
    // Eight taps were made, the one that opens the gate included, and three of them were dropped.
    EXPECT_EQ(player.heard("click").size(), 5);
}

TEST(Gate, EitherResultCutsItsChannelWhileSoundEffectsAreOn) {
    constexpr int resultChannel = 10;
    for (const bool enableSounds : {true, false}) {
        SCOPED_TRACE(enableSounds ? "effects on" : "effects off");
        Player player{{.savedData = savedWith({{"enableSounds", enableSounds}})}};
        tapWhenReady(player, "forParentsButton");
        // Wrong comes before right, as the right digits leave the gate. With effects off, either
        // result must let the other sound ring on.
        for (const bool isRight : {false, true}) {
            // A clap of the practice game rings there like this, until something cuts it.
            player.host().platform().mixer.play("Audio/soundShortClap.mp3", resultChannel, Repeat::Forever);
            std::vector<int> digits = readChallenge(player);
            if (!isRight) digits[2] = (digits[2] + 1) % 10;
            tapDigits(player, digits);
            EXPECT_EQ(player.channel(resultChannel).has_value(), !enableSounds) << isRight;
            player.wait(1s);
        }
        EXPECT_EQ(stateName(player), "parentsMenu");
    }
}

TEST(Gate, ATouchOutsideItsBoxCancelsAndReachesNothingBeneath) {
    Player player;
    for (const auto& [edge, outward] : std::initializer_list<std::pair<Vec2, Vec2>>{
             {{-150, 0}, {-1, 0}},
             {{140, 0}, {1, 0}},
             {{0, -130}, {0, -1}},  // Over the title's logo.
             {{0, 140}, {0, 1}},
             {{140, -130}, {51, -38}},  // Over the button for parents.
         }) {
        SCOPED_TRACE(testing::Message() << edge.x << ", " << edge.y);
        tapWhenReady(player, "forParentsButton");
        player.forget();
        player.tap(middle + edge);
        EXPECT_EQ(stateName(player), "parentalGate");
        // One unit past the edge cancels. In the last row the tap lands at {191, -168}, on the
        // button for parents, and the state of title shows that the button did not take it.
        player.tap(middle + edge + outward);
        EXPECT_EQ(stateName(player), "title");
        EXPECT_THAT(takeSounds(player), ElementsAre("click@8"));
        EXPECT_THAT(timeToInput(player), withinATickOf(400));
    }
}

TEST(Gate, EachOpeningStartsAfreshEvenAfterACancelInTheMiddleOfAShake) {
    Player player;
    std::set<std::vector<int>> challenges;
    for (int opening = 0; opening < 5; ++opening) {
        tapWhenReady(player, "forParentsButton");
        player.wait(1s);
        EXPECT_EQ(entered(player), "");
        EXPECT_EQ(player.get("PARENTS ONLY").alpha, 1);
        EXPECT_THAT(player.get("parentalGateBackground").centre, isAt(middle));
        const std::vector<int> challenge = readChallenge(player);
        challenges.insert(challenge);
        // The first digit is off by one, so the answer is wrong whatever the others are, and 100
        // ms later the shake is still under way.
        tapDigits(player, {(challenge[0] + 1) % 10, 0, 0});
        player.wait(100ms);
        player.tap("closeCross");
    }
    EXPECT_GT(challenges.size(), 3);
}

TEST(Gate, AControllersKeysCancelOrEnterTheDigitUnderTheHand) {
    Player player{{.options = {"--model", "Apple TV"}}};
    for (const char* cancelKey : {"buttonB", "back", "b", "deleteBack"}) {
        SCOPED_TRACE(cancelKey);
        tapWhenReady(player, "forParentsButton");
        player.press("menu");
        player.press("left");
        player.press("7");
        // The hand starts on 1 and left wraps to 5; the key 7 then enters the digit under the hand
        // and not its own.
        EXPECT_EQ(entered(player), "5");
        player.waitForInput();
        player.press(cancelKey);
        player.wait(2s);
        EXPECT_EQ(stateName(player), "title");
        EXPECT_FALSE(player.sees("cursorHand"));
    }
}

TEST(Gate, AFirmPushOfTheStickMakesOneStepAtATime) {
    Player player{{.options = {"--model", "Apple TV"}}};
    tapWhenReady(player, "forParentsButton");
    player.forget();
    pushStick(player, "leftX", 0.3);
    pushStick(player, "rightX", 1);
    EXPECT_EQ(pointedAt(player), 1);
    // Two pushes with no pause between them make one step, from 1 to 5.
    player.host().axis({"x", -0.8});
    pushStick(player, "x", -1);
    EXPECT_EQ(pointedAt(player), 5);
    pushStick(player, "y", -1);
    EXPECT_EQ(pointedAt(player), 0);
    EXPECT_THAT(takeSounds(player), ElementsAre("shake@30", "shake@31"));

    Player onChrome{{.options = {"--store", "Chrome"}}};
    tapWhenReady(onChrome, "forParentsButton");
    pushStick(onChrome, "leftX", 1);
    EXPECT_EQ(pointedAt(onChrome), 1);
}

TEST(GateKeypad, TheHandWrapsAroundInBothRows) {
    const auto targets = [](Direction direction) {
        std::string digits;
        for (const char digit : std::string_view{"1234567890"})
            digits += std::to_string(neighbourKey(digit - '0', direction));
        return digits;
    };
    // Each place answers for a key in the order 1 to 9, then 0: left of 1 is 5, and left of 6 is
    // 0.
    EXPECT_EQ(targets(Direction::Left), "5123406789");
    EXPECT_EQ(targets(Direction::Right), "2345178906");
    EXPECT_EQ(targets(Direction::Up), "6789012345");
    EXPECT_EQ(targets(Direction::Down), "6789012345");
}

}  // namespace
}  // namespace plumora
