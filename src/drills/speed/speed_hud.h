#pragma once

#include <string>

#include "platform/time/scope.h"
#include "shell/fonts.h"
#include "shell/metrics.h"

namespace plumora {

inline constexpr Color pointsGold{251, 200, 2};

/// The points and the countdown of the speed challenge.
class SpeedHud {
public:
    SpeedHud(Scope& scope, const Node& parent, const Fonts& fonts, const Metrics& metrics);

    void fadeInOver(Duration time) const;
    void showScore(int totalScore) const;
    void showTime(std::string text) const { timerText_.setText(std::move(text)); }
    /// Rattles the timer like an alarm clock.
    void ring() const;

private:
    Scope& scope_;
    Node group_;
    Node totalScoreText_;
    Node timerGroup_;
    Node timerText_;
};

}  // namespace plumora
