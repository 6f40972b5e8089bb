/*
 * Describes the menu pages where the player picks an operation, a game and a mode. Each function
 * returns a complete page as plain data: caption, buttons, focus links and, for some pages, sound
 * channels. The later pages read the selection made so far to choose their buttons or pictures.
 * Nothing is drawn or stored here.
 */
#include "menus/choose/button_pages.h"

#include <array>

namespace plumora {
namespace {

using enum ButtonName;

constexpr ButtonShape wideShape{{430, 93}, {"Images/UI/controllerOptionButtonCursor.png", {466, 128}}};
constexpr ButtonShape tileShape{{300, 174}, {"Images/UI/activityButtonCursor.png", {296, 212}}, 0.93, 0.97};

// Links number the buttons from 1 in the order of the page's `buttons` list, so reordering or
// adding a button means changing its table too. With two buttons, either direction leads to the
// other one.
constexpr std::array<FocusLinks, 2> twoRows{{{.up = 2, .down = 2}, {.up = 1, .down = 1}}};
// The focus wraps round: up from button 1 goes to 3, and down from 3 goes to 1.
constexpr std::array<FocusLinks, 3> threeRows{
    {{.up = 3, .down = 2}, {.up = 1, .down = 3}, {.up = 2, .down = 1}}};
constexpr std::array<FocusLinks, 2> twoColumns{{{.left = 2, .right = 2}, {.left = 1, .right = 1}}};

/// A button whose picture shows example cards of the chosen operation.
struct Tile {
    ButtonName name;
    std::string_view multiplication;
    std::string_view division;
    Clip voice;
};

// The first tile stands on the left and the second on the right, which the left and right links of
// `twoColumns` rely on.
constexpr std::array<Tile, 2> matchTiles{{
    {FlashcardChosen, "Images/UI/flashcardMatchButton.png", "Images/UI/flashcardMatchButtonDivision.png",
     clips::numbersEquationsButtonSound},
    {EquationChosen, "Images/UI/equationsMatchButton.png", "Images/UI/divisionEquationMatch.png",
     clips::equationsButtonSound},
}};

constexpr std::array<Tile, 2> quizTiles{{
    {FlashQuizChosen, "Images/UI/flashCardsQuizButtonMultiplication.png", "Images/UI/divisionQuizButton.png",
     clips::quizButtonSound},
    {SpeedChosen, "Images/UI/speedChallengeButton.png", "Images/UI/speedChallengeButtonDivision.png",
     clips::speedChallengeSound},
}};

// `offsetY` is measured from the screen's centre, with negative values higher up.
ChooseButton wide(ButtonName name, std::string_view file, double offsetY, Clip voice) {
    return {{name}, file, wideShape, center + Vec2{0, offsetY}, voice};
}

// Only the picture depends on the sign; name and voice are the same for both operations.
ChooseButton tile(const Tile& tile, Sign sign, double offsetX) {
    const std::string_view file = sign == Sign::Times ? tile.multiplication : tile.division;
    return {{tile.name}, file, tileShape, center + Vec2{offsetX, 0}, tile.voice};
}

}  // namespace

ChoosePage operationPage() {
    return {
        .caption = "MULTIPLICATION OR DIVISION",
        .buttons = {wide(MultiplicationChosen, "Images/UI/multiplicationButton.png", -50,
                         clips::additionButtonSound),
                    wide(DivisionChosen, "Images/UI/divisionButton.png", 50, clips::subtractionButtonSound)},
        .focusOrder = twoRows};
}

// The offsets are 100 apart, which leaves a gap of 7 between buttons 93 high.
ChoosePage chooseGamePage() {
    return {
        .caption = "CHOOSE A GAME",
        .buttons = {wide(PracticeChosen, "Images/UI/practiceButton.png", -85, clips::practiceButtonSound),
                    wide(QuizChosen, "Images/UI/quizGamesButton.png", 15, clips::quizGamesButtonSound),
                    wide(MatchChosen, "Images/UI/matchGamesButton.png", 115, clips::matchGamesButtonSound)},
        .focusOrder = threeRows};
}

ChoosePage matchPage(const GameSelection& selection) {
    const bool isMatch = selection.gameplayGame == GameGroup::Match;
    // Both tables have the same type, so the choice binds straight to one of them without a copy.
    // Any group other than Match gets the quiz tiles, in line with the caption.
    const auto& [left, right] = isMatch ? matchTiles : quizTiles;
    // Only the focus channel is named; the other channels keep their defaults.
    return {.caption = isMatch ? "CHOOSE A MATCH GAME" : "CHOOSE A QUIZ GAME",
            .buttons = {tile(left, selection.matchingSign, -125), tile(right, selection.matchingSign, 125)},
            .focusOrder = twoColumns,
            .channels = {.focusMove = Channel::ChoiceName}};
}

ChoosePage modePage(const GameSelection& selection) {
    // Only the show-me button has a picture for each operation; the traditional one looks the same
    // for both.
    const std::string_view showMe = selection.matchingSign == Sign::Times
                                        ? "Images/UI/showMeModeButton.png"
                                        : "Images/UI/showMeModeButtonDivision.png";
    return {.caption = "MEMORY OR SHOW ME?",
            .buttons = {wide(TraditionalChosen, "Images/UI/traditionalModeButton.png", -50,
                             clips::traditionalButtonSound),
                        wide(ShowMeChosen, showMe, 50, clips::showMeButtonSound)},
            .focusOrder = twoRows,
            .channels = {Channel::ChoiceName, Channel::ChoiceName, Channel::ChoiceName}};
}

}  // namespace plumora
