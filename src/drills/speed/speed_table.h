#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/cards/card.h"
#include "game/cards/card_motions.h"
#include "game/frame/game_frame.h"

namespace plumora {

/// The cards of the speed challenge: a face-down pile, the question on top of it and an answer on either
/// side.
class SpeedTable {
public:
    static constexpr Duration clearTime = 500ms;

    SpeedTable(GameFrame& frame, const Node& parent, int numCardsInStack);

    /// Fades the pile in. Returns when its last card begins to.
    Duration dealPile();

    /// Turns up a question, and offers the answers. `onOpen` runs as they pop in.
    void turnUp(Fact question, const std::array<int, 2>& answers, Callback onOpen);
    const Card& answerCard(int side) const { return answerCards_.at(side); }
    Vec2 handSpot(int side) const;

    /// The picked card gives way to its reward, and the others go too.
    void showRight(int side, std::string message, int points);
    void showWrong(int side);
    /// Fades what is left of the question within `clearTime`.
    void fadeCards();
    void removeAnswers() const { answerGroup_.removeChildren(); }

private:
    Card addBack(int slot) const;
    void dealAnswers(const std::array<int, 2>& answers);
    void open();

    GameFrame& frame_;
    int numCardsInStack_;
    Node cardGroup_;
    Node answerGroup_;
    Card questionCard_;
    std::vector<Card> answerCards_;
    CardFloat floater_;
};

}  // namespace plumora
