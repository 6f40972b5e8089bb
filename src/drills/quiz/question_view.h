#pragma once

#include <vector>

#include "drills/quiz/equation_row.h"
#include "drills/quiz/quiz_question.h"
#include "game/cards/card.h"
#include "game/frame/game_frame.h"

namespace plumora {

/// One question on the screen: the equation, the three cards, and what they do when one is picked.
class QuestionView {
public:
    QuestionView(GameFrame& frame, Fact question, const QuizChoices& choices);

    const Card& card(int index) const { return cards_.at(index); }
    /// The card that an arrow key leads to from `index`.
    int neighbour(int index, Direction direction) const;

    /// The card jumps into the slot. The last answer leaves the cheering to the celebration.
    void showRight(int index, bool cheers);
    void equationWrong(int index);
    void showTimeUp();

    void fadeAway();
    void slideOut();

private:
    void finishSlide();
    void hop(int index, bool cheers);
    void land(int index, bool cheers);

    GameFrame& frame_;
    SoundBank& sounds_;
    Scope scope_;
    EquationRow row_;
    Node cardGroup_;
    std::vector<Card> cards_;
    Task cardTrans_;
    Node timeWrongX_;
};

}  // namespace plumora
