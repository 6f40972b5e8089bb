/*
 * Leads the child through the quiz, one question at a time. AddQuiz draws a question and shows it,
 * armQuestion opens it for a pick, and a tap or the time limit closes it through judge. After a
 * pause equationWin clears the view and either adds the next question or starts the celebration,
 * which ends in the score. The flag equationCounting_ is true only between arming and judging, so
 * a question is judged once.
 */
#include "drills/quiz/quiz_game.h"

#include "drills/clock_text.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration timeToShowWin = 1000ms;
constexpr Duration clearDelay = 1400ms;
constexpr Duration nextQuestionDelay = 1450ms;

}  // namespace

std::string quizTimeText(int frames) {
    // Whole seconds only: 125 seconds give 2 minutes and 5 seconds, "Time 02:05". Minutes are not
    // carried over into hours.
    const int seconds = frames / ticksPerSecond;
    return "Time " + twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

QuizGame::QuizGame(GameFrame& frame)
    : frame_(frame), progressBar_(frame.scope, frame.addLayer(frame.scope)) {}

void QuizGame::start() {
    if (!frame_.isReplay) frame_.music.startLayers();
    AddQuiz();
}

void QuizGame::tick() {
    const int limit = frame_.shell.savedData().equationTimeLimit;
    // The limit is in seconds and the clock in ticks. The clock is set to 0 when the question is
    // armed, so each question gets the full limit.
    if (equationCounting_ && limit != noTimeLimit && frame_.timeToComplete == limit * ticksPerSecond) {
        frame_.shell.screen.hold(frame_.play);
        judge(false);
        view_->showTimeUp();
    }
}

void QuizGame::trackCursor(Direction direction) {
    // There is no view between the removal of one question and the arrival of the next.
    if (view_) {
        currentCardSelected_ = view_->neighbour(currentCardSelected_, direction);
        frame_.cursor.moveTo(view_->card(currentCardSelected_).handSpot());
    }
    frame_.shell.sounds.playCursorMove();
}

void QuizGame::leave() {
    if (view_) view_->slideOut();
    progressBar_.fadeAway();
}

void QuizGame::AddQuiz() {
    const Fact question = decideEquation(frame_.selection, equations_, frame_.shell.random);
    choices_ = decideChoices(question, frame_.shell.random);
    view_ = std::make_unique<QuestionView>(frame_, question, choices_);
    frame_.speech.playEquationCardSounds(question);
    frame_.shell.buttons.showBack();
    frame_.play.after(armingDelay, [this] { armQuestion(); });
    frame_.play.after(slideTime, [this] { showHand(); });
}

void QuizGame::armQuestion() {
    frame_.startClock();
    frame_.timeToComplete = 0;
    equationCounting_ = true;
    frame_.unlockOnArming(frame_.play);
    for (int index = 0; index < numChoices; ++index) {
        frame_.play.onPress(view_->card(index).touchArea(), [this, index] { ChoiceTap(index); });
    }
}

void QuizGame::showHand() {
    currentCardSelected_ = 0;
    frame_.cursor.showAt(view_->card(currentCardSelected_).handSpot(), PlayCursor::firstFadeTime);
}

void QuizGame::ChoiceTap(int index) {
    // A key press can get here before the question is armed or after it has been judged, so the
    // flag is checked as well as the buttons.
    if (!equationCounting_ || !frame_.shell.screen.buttonsActive()) return;
    frame_.lockForStep();
    const int answer = choices_.at(index);
    const bool isRight = answer == equations_.back().value();
    judge(isRight);
    if (isRight) {
        if (frame_.shell.sounds.isOn(SoundKind::Voice)) frame_.speech.speakPick(answer);
        // The question number rises only later, in equationWin, so this is false just for question
        // 10.
        view_->showRight(index, currentEquation_ < numEquations);
    } else {
        view_->equationWrong(index);
    }
}

void QuizGame::judge(bool isRight) {
    equationCounting_ = false;
    frame_.speech.breakOffEquation();
    if (isRight) ++correctAnswers_;
    progressBar_.mark(currentEquation_, isRight);
    frame_.play.after(timeToShowWin, [this] { equationWin(); });
}

// Runs after wrong and late answers too. The number is still that of the question just judged
// until the increment below; after question 10 it becomes 11 and the celebration starts.
void QuizGame::equationWin() {
    frame_.music.raiseLayer(currentEquation_);
    frame_.cursor.hide();
    view_->fadeAway();
    // The old view goes at 1400 ms and the next one comes at 1450 ms. The removal has to stay the
    // earlier of the two, or it would destroy the new view.
    frame_.play.after(clearDelay, [this] { view_.reset(); });
    if (++currentEquation_ <= numEquations) {
        frame_.play.after(nextQuestionDelay, [this] { AddQuiz(); });
    } else {
        celebrate();
    }
}

void QuizGame::celebrate() {
    progressBar_.fadeAway();
    frame_.shell.sounds.play(clips::crowdAmazedSound, Channel::LevelCheer);
    celebration_ = std::make_unique<Celebration>(frame_, [this] { showScore(); });
}

void QuizGame::showScore() {
    frame_.finished.emit(PercentResult{.totalScorePercent = percentCorrect(correctAnswers_, numEquations),
                                       .line = quizTimeText(frame_.totalTime),
                                       .comesInTens = true});
}

}  // namespace plumora
