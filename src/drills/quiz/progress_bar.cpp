/*
 * Shows the quiz's progress as a bar that gains one mark per question, with bar and marks in a
 * single group that fades as a whole.
 */
#include "drills/quiz/progress_bar.h"

#include <array>

#include "drills/quiz/quiz_question.h"
#include "shell/metrics.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Picture barPicture{"Images/UI/progressBar.png", {300, 32}};
constexpr Picture checkPicture{"Images/UI/progressCheck.png", {32, 40}};
constexpr Picture crossPicture{"Images/UI/progressX.png", {24, 28}};
constexpr Vec2 checkOffset{3, -6};
constexpr double markPeakScale = 1.5;

// The slots are 29 to 32 apart, so they are listed instead of computed.
constexpr std::array<double, numEquations> progressBarPositionsX{-134, -105, -75, -45, -14,
                                                                 15,   45,   75,  105, 137};

}  // namespace

ProgressBar::ProgressBar(Scope& scope, Node checkBoxesGroup)
    : scope_(scope), checkBoxesGroup_(std::move(checkBoxesGroup)) {
    checkBoxesGroup_.setPosition({halfW, halfH + 120}).hide().addImage(barPicture);
    scope_.tween(checkBoxesGroup_, fadeIn());
}

void ProgressBar::mark(int question, bool isRight) const {
    const Node mark = checkBoxesGroup_.addImage(isRight ? checkPicture : crossPicture);
    // Question 3 uses index 2, at x = -75, and a check mark there moves on to -72. A question
    // outside 1 to 10 makes at() throw.
    mark.setX(progressBarPositionsX.at(question - 1)).moveBy(isRight ? checkOffset : Vec2{});
    pop(scope_, mark.setScale(speckScale).hide(), markPeakScale);
}

void ProgressBar::fadeAway() const {
    scope_.tween(checkBoxesGroup_, fadeOut());
}

}  // namespace plumora
