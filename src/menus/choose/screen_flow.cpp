/*
 * Holds the rules of the choose screens without touching display or sound. A table maps each fixed
 * button to the screen it leads to and the parts of the selection it sets, while range buttons are
 * worked out from the selection itself. The way back is derived from the same selection, not from
 * a history of visited screens, so a new route needs its rule in both applyChoice and
 * screenBefore.
 */
#include "menus/choose/screen_flow.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/facts/range_tables.h"

namespace plumora {
namespace {

// One row per button. An empty optional means that the button leaves this part of the selection as
// it was.
struct Choice {
    ButtonName button;
    ScreenState leadsTo;
    std::optional<Sign> sign;
    std::optional<GameGroup> group;
    std::optional<GameKind> kind;
    std::optional<PlayMode> mode;
};

using enum ButtonName;
using To = ScreenState;

// Practice sets group and kind together because it skips the match screen. Quiz and match set only
// the group, so the kind of an earlier round stays until a button on the way sets a new one.
constexpr std::array<Choice, 11> choices{{
    {.button = MultiplicationChosen, .leadsTo = To::ChooseGame, .sign = Sign::Times},
    {.button = DivisionChosen, .leadsTo = To::ChooseGame, .sign = Sign::DividedBy},
    {.button = PracticeChosen,
     .leadsTo = To::Range,
     .group = GameGroup::Practice,
     .kind = GameKind::FlashCardPractice},
    {.button = QuizChosen, .leadsTo = To::Match, .group = GameGroup::Quiz},
    {.button = MatchChosen, .leadsTo = To::Match, .group = GameGroup::Match},
    {.button = FlashcardChosen, .leadsTo = To::Range, .kind = GameKind::NumbersToEquations},
    {.button = EquationChosen, .leadsTo = To::Range, .kind = GameKind::EquationsToEquations},
    {.button = FlashQuizChosen, .leadsTo = To::Range, .kind = GameKind::Quiz},
    {.button = SpeedChosen, .leadsTo = To::Range, .kind = GameKind::FlashCardTimed},
    {.button = ShowMeChosen, .leadsTo = To::Game, .mode = PlayMode::ShowMe},
    {.button = TraditionalChosen, .leadsTo = To::Game, .mode = PlayMode::Memory},
}};

}  // namespace

std::optional<ScreenState> applyChoice(Button button, GameSelection& selection) {
    // The name here is the button; the screen is To::Range. Range buttons are not in the table
    // because their target depends on the group.
    if (button.name == Range) {
        const std::span<const FactRange> ranges = rangesFor(selection);
        // Ids run from 1 to the number of ranges. Checking before anything is written keeps the
        // selection whole when an id is refused.
        if (button.id < 1 || button.id > std::ssize(ranges)) return std::nullopt;
        selection.currentRange = button.id;
        // currentRange keeps the id from 1, while the table is indexed from 0: id 13 takes
        // ranges[12].
        selection.range = ranges[button.id - 1];
        return selection.gameplayGame == GameGroup::Match ? To::Mode : To::Game;
    }
    const auto found = std::ranges::find(choices, button.name, &Choice::button);
    if (found == choices.end()) return std::nullopt;
    const Choice& choice = *found;
    // Each part falls back to its present value. FlashcardChosen, for example, changes the kind
    // and leaves sign, group and mode alone.
    selection.matchingSign = choice.sign.value_or(selection.matchingSign);
    selection.gameplayGame = choice.group.value_or(selection.gameplayGame);
    selection.gameplayName = choice.kind.value_or(selection.gameplayName);
    selection.gameplayMode = choice.mode.value_or(selection.gameplayMode);
    return choice.leadsTo;
}

ScreenState topScreen(bool showSubtraction) {
    return showSubtraction ? To::Operation : To::ChooseGame;
}

ScreenState screenBefore(ScreenState screen, const GameSelection& selection, bool showSubtraction) {
    switch (screen) {
        case To::Mode: return To::Range;
        // Practice came straight from the choose-game screen, so back must pass over the match
        // screen.
        case To::Range: return selection.gameplayGame == GameGroup::Practice ? To::ChooseGame : To::Match;
        case To::Match: return To::ChooseGame;
        // Without subtraction this is the top screen, and the title comes before it.
        case To::ChooseGame: return showSubtraction ? To::Operation : To::Title;
        default: return To::Title;
    }
}

std::span<const FactRange> rangesFor(const GameSelection& selection) {
    // Only matching equations with equations has a table for each sign; the other kinds share one
    // for both. The kind must therefore be set before the ranges are asked for.
    if (selection.gameplayName != GameKind::EquationsToEquations) return rangeMultiplierOptions;
    return selection.matchingSign == Sign::Times ? rangeOptions : rangeDivisionOptions;
}

}  // namespace plumora
