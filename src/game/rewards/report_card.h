#pragma once

#include "game/frame/game_result.h"
#include "platform/display/node.h"
#include "shell/fonts.h"

namespace plumora {

/// The report of a marked game: a large percentage over a card with a meter. It starts at 0.
class PercentReport {
public:
    PercentReport(const Node& parent, const Fonts& fonts, const PercentResult& result, Color meterColor);

    void show(int percent) const;
    /// The large percentage, which scales about its own middle.
    const Node& figures() const { return figures_; }

private:
    Node meter_;
    Node figures_;
    Node gameOverPercent_;
};

/// The report of a mastered pile, around the origin of `parent`.
void addMasteredReport(const Node& parent, const Fonts& fonts, const MasteredResult& result);

}  // namespace plumora
