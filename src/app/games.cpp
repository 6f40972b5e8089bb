/*
 * Holds one fixed record for each kind of game, pairing the pictures, voice clip and timings of
 * its opening message with the factory that makes it. A lookup by kind hands out references to
 * these records. They are constants with static lifetime, so a caller may keep a reference for as
 * long as the program runs. Fields that a record leaves out take the defaults of their type.
 */
#include "app/games.h"

#include "drills/practice/practice_game.h"
#include "drills/quiz/quiz_game.h"
#include "drills/speed/speed_game.h"
#include "game/matching/matching_game.h"

namespace plumora {
namespace {

constexpr GameType numbersToEquations{{.lineOne = {"Images/UI/matchTheEquations.png", {435, 51}},
                                       .lineTwo = {"Images/UI/toTheirAnswer.png", {346, 39}},
                                       .voice = clips::numbersEquationsInstructionSound,
                                       .startMessageTime = 300ms,
                                       .messageTime = 1850ms},
                                      makeGame<MatchingGame>};

// This shares its factory with numbersToEquations, so makeGame<MatchingGame> alone does not tell
// the two kinds apart.
constexpr GameType equationsToEquations{{.lineOne = {"Images/UI/matchEquationsWith.png", {443, 50}},
                                         .lineTwo = {"Images/UI/theSameAnswer.png", {379, 38}},
                                         .voice = clips::equationsInstructionSound,
                                         .startMessageTime = 275ms,
                                         .messageTime = 1850ms},
                                        makeGame<MatchingGame>};

constexpr GameType quiz{{.lineOne = {"Images/UI/pickTheCard.png", {360, 44}},
                         .lineTwo = {"Images/UI/theCorrectAnswer.png", {420, 40}},
                         .voice = clips::quizInstructionSound,
                         .secondLineTime = 1100ms},
                        makeGame<QuizGame>};

constexpr GameType flashCardPractice{{.lineOne = {"Images/UI/masterAllTheCards.png", {408, 44}},
                                      .lineTwo = {"Images/UI/inThePracticeDeck.png", {417, 53}},
                                      .voice = clips::practiceInstructionSound},
                                     makeGame<PracticeGame>};

// The one record that sets lineOneY. Its second picture is 88 high, where those of the other games
// are 38 to 53.
constexpr GameType flashCardTimed{{.lineOne = {"Images/UI/answerAsManyAsYou.png", {372, 32}},
                                   .lineTwo = {"Images/UI/canBeforeTimeRunsOut.png", {308, 88}},
                                   .voice = clips::speedInstructionSound,
                                   .lineOneY = halfH - 42},
                                  makeGame<SpeedGame>};

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a kind that is
// added but not handled here. FlashCardTimed leaves by break, which gives the function a return on
// every path.
const GameType& gameOfKind(GameKind kind) {
    switch (kind) {
        case GameKind::NumbersToEquations: return numbersToEquations;
        case GameKind::EquationsToEquations: return equationsToEquations;
        case GameKind::Quiz: return quiz;
        case GameKind::FlashCardPractice: return flashCardPractice;
        case GameKind::FlashCardTimed: break;
    }
    return flashCardTimed;
}

}  // namespace plumora
