/*
 * Runs a timed quiz as a chain of delayed callbacks: the pile is dealt, the ready/go words play,
 * and question follows question until the countdown is up. Each round brings the next fact to the
 * front of the pile, offers two numbers, takes one pick and schedules the round after it.
 * `awaitsPick_` lets a single pick through per question, and `whileTimeLeft_` holds the press
 * handlers, so closing it ends picking while steps already queued in `frame_.play` still run.
 */
#include "drills/speed/speed_game.h"

#include <algorithm>

#include "game/facts/deck.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration readyDelay = 300ms;
constexpr Duration hudFadeTime = 900ms;
constexpr Duration rightAnswerShowTime = 1000ms;  ///< After a wrong pick.
constexpr Duration alarmTime = 2760ms;

}  // namespace

// `table_` is built from `layer_` and the size of `pile_`, so both must stay declared before it:
// members are initialised in order of declaration.
SpeedGame::SpeedGame(GameFrame& frame)
    : frame_(frame),
      shell_(frame.shell),
      whileTimeLeft_(&frame.play),
      pile_(choosePile(frame.selection.matchingSign, frame.selection.range, frame.shell.random)),
      layer_(frame.addLayer(frame.scope)),
      table_(frame, layer_, static_cast<int>(pile_.size())),
      hud_(frame.scope, layer_, frame.shell.fonts, frame.shell.metrics),
      readyGo_(frame.play, frame.scope, frame.shell.layers.stage, frame.shell.sounds, [this] { go(); }) {
    frame.cursor.fadeEvenly();
}

void SpeedGame::start() {
    shell_.sounds.play(clips::cardsAppearSound, Channel::PileLaidOut);
    shell_.band.moveMid();
    frame_.play.after(table_.dealPile() + readyDelay, [this] { readyGo_.sayReady(); });
}

void SpeedGame::tick() {
    countdown_.tick();
    hud_.showTime(countdown_.text());
    // The countdown stays up once it is up, so each further tick would call `timeUp` again;
    // `timeUp` therefore stops the clock.
    if (countdown_.isUp()) timeUp();
}

void SpeedGame::trackCursor(Direction direction) {
    if (isVertical(direction)) return;
    // With two cards, left and right both mean the other one: 0 becomes 1 and 1 becomes 0.
    currentCardSelected_ = 1 - currentCardSelected_;
    frame_.cursor.moveTo(table_.handSpot(currentCardSelected_));
    shell_.sounds.playCursorMove();
}

void SpeedGame::leave() {
    frame_.scope.tween(layer_, fadeOut());
}

void SpeedGame::go() {
    FlipCardTimed();
    frame_.music.startLayers();
    hud_.fadeInOver(hudFadeTime);
    shell_.buttons.showBack(hudFadeTime);
    frame_.play.after(armingDelay, [this] { startClock(); });
}

void SpeedGame::startClock() {
    frame_.startClock();
    frame_.unlockOnArming(whileTimeLeft_);
}

void SpeedGame::FlipCardTimed() {
    // Turns A B C into B C A, so the fact at the front at the start comes up last. The pile must
    // hold at least one fact. The front then stays put until the next round, because
    // `StackTapTimed` judges the pick against it.
    std::rotate(pile_.begin(), pile_.begin() + 1, pile_.end());
    answers_ = drawAnswerCards(pile_.front(), shell_.random);
    table_.turnUp(pile_.front(), answers_, [this] { openQuestion(); });
}

void SpeedGame::openQuestion() {
    // The clock's start may have opened the lock already, so it takes the hand's return to begin the choice.
    frame_.unlockWithHandAt(whileTimeLeft_, table_.handSpot(0), [this] {
        currentCardSelected_ = 0;
        awaitsPick_ = true;
    });
    // The answer cards are made anew for each question, so their handlers have to be registered
    // again.
    for (const int side : {0, 1}) {
        whileTimeLeft_.onPress(table_.answerCard(side).touchArea(), [this, side] { StackTapTimed(side); });
    }
}

void SpeedGame::StackTapTimed(int side) {
    if (!awaitsPick_ || !shell_.screen.buttonsActive()) return;
    // Cleared before the pick is judged, so a second press on either card during the reward or the
    // correction does nothing.
    awaitsPick_ = false;
    frame_.lockForStep();
    if (answers_.at(side) == pile_.front().value()) {
        rewardPick(side);
    } else {
        rejectPick(side);
    }
}

void SpeedGame::rewardPick(int side) {
    const int points = score_.addRight();
    // `addRight` has just raised the streak to 1 or more, so the subtraction cannot wrap below 0.
    // A streak of 1 plays the first chime, and streaks longer than the list repeat the last.
    const auto chime = std::min<std::size_t>(score_.correctAnswersInARow, clips::masteredSounds.size()) - 1;
    shell_.sounds.play(clips::shortClapSound, Channel::DrillClap);
    frame_.praise(Channel::DrillPraise);
    shell_.sounds.play(clips::masteredSounds.at(chime), Channel::SpeedChime);
    table_.showRight(side, score_.streakText(), points);
    hud_.showScore(score_.totalScore);
    frame_.play.after(SpeedTable::clearTime, [this] { nextQuestion(); });
}

void SpeedGame::rejectPick(int side) {
    score_.addWrong();
    shell_.sounds.play(clips::wrongSound, frame_.carryover.currentWrongChannel.current());
    table_.showWrong(side);
    frame_.play.after(rightAnswerShowTime, [this] { table_.fadeCards(); });
    frame_.play.after(rightAnswerShowTime + SpeedTable::clearTime, [this] { nextQuestion(); });
}

void SpeedGame::nextQuestion() {
    // A pick made just before the end gets here 500 ms later if right and 1500 ms later if wrong,
    // both within the 2760 ms of the alarm. The answers are then cleared and no new question is
    // turned up.
    if (countdown_.isUp()) {
        table_.removeAnswers();
    } else {
        FlipCardTimed();
    }
}

void SpeedGame::timeUp() {
    whileTimeLeft_.close();
    // Closing the scope ends the touch handlers, but `pickTarget` calls `StackTapTimed` directly
    // and is stopped by this flag.
    awaitsPick_ = false;
    shell_.screen.hold(frame_.play);
    frame_.stopClock();
    shell_.sounds.stop(Channel::DrumsLayer);
    shell_.sounds.play(clips::timesUpWhistle, Channel::SpeedWhistle);
    hud_.ring();
    frame_.play.after(alarmTime, [this] { endGameTimed(); });
}

void SpeedGame::endGameTimed() {
    frame_.cursor.hide();
    frame_.scope.tween(layer_, fadeOut());
    shell_.band.moveLow();
    frame_.play.after(Band::moveTime, [this] { showScore(); });
}

void SpeedGame::showScore() {
    frame_.finished.emit(
        PercentResult{.totalScorePercent = percentCorrect(score_.totalCorrect, score_.totalEquations),
                      .line = "Score " + std::to_string(score_.totalScore)});
}

}  // namespace plumora
