#pragma once

#include <string>
#include <variant>

#include "game/facts/fact.h"

namespace plumora {

/// The result of a game that is marked: its share of right answers counts up on the score screen.
struct PercentResult {
    int totalScorePercent = 0;
    std::string line;          ///< Stands on the report card.
    bool comesInTens = false;  ///< There is a whole spoken sentence for each of those.
};

/// The result of a game that ends when all is learnt.
struct MasteredResult {
    int numCardsInStack = 0;
    Sign matchingSign = Sign::Times;
    FactRange range;
};

using GameResult = std::variant<PercentResult, MasteredResult>;

/// Rounded down; 0 when nothing was asked.
constexpr int percentCorrect(int correct, int asked) {
    return asked == 0 ? 0 : static_cast<int>(static_cast<double>(correct) / asked * 100);
}

}  // namespace plumora
