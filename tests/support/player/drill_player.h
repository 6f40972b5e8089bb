#pragma once

#include "drills/practice/practice_cursor.h"
#include "game/flow/game_flow.h"
#include "support/player/card_reading.h"
#include "support/player/routes.h"

namespace plumora {

// Playing the three drills: by touch, or on a cursor build by keys alone.

enum class Answer { Right, Wrong };

/// The equation in chalk.
Fact readQuizQuestion(const Player& player);
/// Waits for the next question and picks a card. Returns the question.
Fact answerQuiz(Player& player, Answer answer);

/// Waits until both answer cards are up; false when the score screen comes instead.
bool waitForSpeedQuestion(Player& player);
/// The equation on top of the pile, in the speed challenge or in practice.
Fact readPileQuestion(const Player& player);
/// Waits for the next question and picks a card; false when there is none any more.
bool answerSpeed(Player& player, Answer answer);

/// What the hand points at in practice.
PracticeItem itemUnderHand(const Player& player);
/// Waits for input and presses the top card or a button.
void pressInPractice(Player& player, PracticeItem item);

bool seesScoreScreen(const Player& player);
/// Plays a drill that has begun without a mistake, until the score screen appears. The balloons fly away.
void finishDrill(Player& player, GameKind kind);
/// Waits for input and takes that way out: a button, or on a television its key.
void leaveScoreScreen(Player& player, GameExit exit);

}  // namespace plumora
