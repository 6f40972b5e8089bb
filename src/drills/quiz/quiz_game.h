#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drills/quiz/progress_bar.h"
#include "drills/quiz/question_view.h"
#include "game/frame/game.h"
#include "game/rewards/celebration.h"

namespace plumora {

/// "Time 02:05".
std::string quizTimeText(int frames);

/// Ten questions with one pick each, against the parents' time limit if they have set one.
class QuizGame : public Game {
public:
    explicit QuizGame(GameFrame& frame);

    void start() override;
    void tick() override;
    void trackCursor(Direction direction) override;
    void pickTarget() override { ChoiceTap(currentCardSelected_); }
    void leave() override;

private:
    void AddQuiz();
    void armQuestion();
    void showHand();

    void ChoiceTap(int index);
    void judge(bool isRight);
    void equationWin();
    void celebrate();
    void showScore();

    GameFrame& frame_;
    ProgressBar progressBar_;
    std::vector<Fact> equations_;  ///< The last is the question being asked.
    QuizChoices choices_{};
    std::unique_ptr<QuestionView> view_;
    std::unique_ptr<Celebration> celebration_;
    int currentEquation_ = 1;
    int correctAnswers_ = 0;
    bool equationCounting_ = false;  ///< A question waits for its pick.
    int currentCardSelected_ = 0;
};

}  // namespace plumora
