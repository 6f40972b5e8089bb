#pragma once

#include <functional>

#include "drills/practice/practice_cursor.h"
#include "platform/time/scope.h"
#include "shell/fonts.h"
#include "shell/metrics.h"

namespace plumora {

/// The two arrows, the mastered button and the count of mastered cards.
class PracticeControls {
public:
    /// The buttons take presses while `play` lasts, and show until `scope` ends.
    PracticeControls(Scope& play, Scope& scope, const Fonts& fonts, const Metrics& metrics,
                     const Node& parent, int numCardsInStack,
                     const std::function<void(PracticeItem)>& onPress);

    void fadeInAll() const;
    /// Counts a card, with a golden flash, and takes away the buttons that the rest of the pile has no use
    /// for.
    void showMastered(int unmastered);
    void fadeOutCounter() const;

    /// Where the hand points at one of the three buttons.
    Vec2 handSpot(PracticeItem button) const;

private:
    void writeCount(int currentTimerCard) const;
    void flash();

    Scope& scope_;
    int numCardsInStack_;
    Node rightGameButton_;
    Node leftGameButton_;
    Node correctGameButton_;
    Node correctGameGoldButton_;
    Node timerGroup_;
    Node timerText_;
};

}  // namespace plumora
