/*
 * Finds its way through the menus by what is on the screen: it waits for input, takes the buttons
 * from the scene, and taps one or walks the focus to it. chooseGame first backs out to the top
 * choose screen, so that its fixed series of button numbers starts from a known place. The gate's
 * helpers read its number words and tap them in on its keypad.
 */
#include "support/player/routes.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace plumora {
namespace {

Variant variantOf(const Player& player) {
    return {player.options().version, player.options().platform.device};
}

/// The buttons of a choose screen are its only large pictures besides the backgrounds and the focus frame.
std::vector<Vec2> buttonsOnScreen(const Player& player) {
    std::vector<Vec2> centres;
    for (const SceneNode& node : player.scene()) {
        // Both limits are excluded: a picture 300 wide counts, one of 105 or 512 does not. Buttons
        // keep their scene order, which gives them their numbers.
        const bool isButtonSized = node.size.width > 105 && node.size.width < 512;
        if (!node.image.empty() && isButtonSized && !node.image.ends_with("Cursor.png"))
            centres.push_back(node.centre);
    }
    return centres;
}

void focusAndSelect(Player& player, const std::vector<Vec2>& buttons, int number) {
    // The focus starts on the first button; its column leads down to the start of every row.
    const Vec2 goal = buttons.at(number - 1);
    // Each change of height on the way to the goal is a new row and costs one "down". With rows of
    // three and two, button 5 takes one "down" here and one "right" below.
    for (int index = 1; index < number; ++index) {
        if (buttons[index].y != buttons[index - 1].y) player.press("down");
    }
    for (int index = 0; index < number - 1; ++index) {
        // Counts the buttons that stand before the goal in its own row. Heights are compared
        // exactly, so a row's buttons must share one y.
        if (buttons[index].y == goal.y) player.press("right");
    }
    player.press("buttonA");
}

void goToTopScreen(Player& player) {
    player.waitForInput();
    if (player.state() == ScreenState::Title) {
        isCursorBuild(player) ? player.press("buttonA") : player.tap("playArrow");
        player.waitForInput();
    }
    // A variant with subtraction asks for the operation first; in others the choice of game is the
    // top.
    const auto top = variantOf(player).showSubtraction ? ScreenState::Operation : ScreenState::ChooseGame;
    while (player.state() != top) {
        pressBack(player);
        player.waitForInput();
    }
}

}  // namespace

bool isCursorBuild(const Player& player) {
    return variantOf(player).isCursorBuild();
}

void chooseButton(Player& player, int number) {
    player.waitForInput();
    // Read only once input is open, so that the buttons belong to the screen that will take the
    // press.
    const auto buttons = buttonsOnScreen(player);
    isCursorBuild(player) ? focusAndSelect(player, buttons, number) : player.tap(buttons.at(number - 1));
}

void chooseGame(Player& player, const GameChoice& choice) {
    using enum GameKind;
    goToTopScreen(player);
    // Only some variants have this screen, so the state decides whether to answer it.
    if (player.state() == ScreenState::Operation) chooseButton(player, choice.sign == Sign::Times ? 1 : 2);
    const bool isMatching = choice.kind == NumbersToEquations || choice.kind == EquationsToEquations;
    if (choice.kind == FlashCardPractice) {
        chooseButton(player, 1);
    } else {
        chooseButton(player, isMatching ? 3 : 2);
        // The second screen splits the group: Quiz is 2 then 1, the timed cards 2 then 2,
        // NumbersToEquations 3 then 1, and EquationsToEquations 3 then 2.
        chooseButton(player, choice.kind == NumbersToEquations || choice.kind == Quiz ? 1 : 2);
    }
    chooseButton(player, choice.rangeButton);
    // Only matching games ask for a mode.
    if (isMatching) chooseButton(player, choice.mode == PlayMode::Memory ? 1 : 2);
}

void startGame(Player& player, const GameChoice& choice) {
    chooseGame(player, choice);
    player.waitForInput();
}

void pressBack(Player& player) {
    // What counts is a television, not a cursor build: a cursor build on another device taps the
    // button.
    variantOf(player).isTelevision() ? player.press("back") : player.tap("selectScreenBackButton");
}

void leaveGame(Player& player) {
    player.waitForInput();
    pressBack(player);
    // Input alone would not do, as it could still be that of the game being left.
    player.waitUntil([&] { return player.state() != ScreenState::Game && player.takesInput(); });
}

std::vector<int> readChallenge(const Player& player) {
    constexpr std::array<std::string_view, 10> names{"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                                     "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    for (const SceneNode& node : player.scene()) {
        // Begins anew for each node, so words from separate texts never add up to three. "SEVEN
        // ZERO TWO" gives 7, 0, 2, and words that are not digits are skipped.
        std::vector<int> digits;
        std::istringstream words{node.text};
        for (std::string word; words >> word;) {
            const auto* name = std::ranges::find(names, word);
            if (name != names.end()) digits.push_back(static_cast<int>(name - names.begin()));
        }
        if (digits.size() == 3) return digits;
    }
    throw std::runtime_error{"cannot see the gate's challenge"};
}

void tapGateKey(Player& player, int digit) {
    const auto keys = player.findAll("parentalGateButton");  // The keypad is the last ten: 1 to 9, then 0.
    // The remainder turns a digit into its place on the keypad: 1 becomes 0, 9 becomes 8, and 0
    // becomes 9. If twelve such buttons are found, digit 1 is at index 2.
    player.tap(keys.at(keys.size() - 10 + (digit + 9) % 10).centre);
}

void tapDigits(Player& player, const std::vector<int>& digits) {
    for (const int digit : digits) {
        player.waitForInput();
        tapGateKey(player, digit);
    }
}

void passGate(Player& player) {
    player.waitForInput();
    // The whole challenge is read before the first key is tapped.
    tapDigits(player, readChallenge(player));
    player.waitForInput();
}

void tapWhenReady(Player& player, std::string_view name) {
    player.waitForInput();
    player.tap(name);
    player.waitForInput();
}

void openParentsMenu(Player& player) {
    tapWhenReady(player, "forParentsButton");
    passGate(player);
}

}  // namespace plumora
