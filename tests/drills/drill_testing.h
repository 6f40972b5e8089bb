#pragma once

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player/drill_player.h"
#include "support/player/traces.h"

namespace plumora {

inline constexpr std::array drills{GameKind::Quiz, GameKind::FlashCardTimed, GameKind::FlashCardPractice};

inline void PrintTo(Fact fact, std::ostream* out) {
    *out << fact.first << (fact.sign == Sign::Times ? 'x' : '/') << fact.second;
}

inline std::string nameOf(GameKind drill) {
    return drill == GameKind::Quiz ? "Quiz" : drill == GameKind::FlashCardTimed ? "Speed" : "Practice";
}

/// The 144 products and the 144 divisions that a drill can ask.
inline std::vector<Fact> allFacts() {
    std::vector<Fact> facts;
    for (int factor = 1; factor <= tableSize; ++factor) {
        for (int second = 1; second <= tableSize; ++second) {
            facts.push_back({factor, Sign::Times, second});
            facts.push_back({factor * second, Sign::DividedBy, second});
        }
    }
    return facts;
}

inline Player::Setup onStore(std::string store) {
    return {.options = {"--store", std::move(store), "--size", "1920x1080"}};
}

/// Everything switched on, and the given seconds for a quiz question.
inline Player::Setup withTimeLimit(int seconds) {
    return {.savedData = savedWith({{"equationTimeLimit", seconds}})};
}

/// What was heard since `forget`, as "flip on 14 at 0", in whole milliseconds from `start`.
inline std::vector<std::string> soundsSince(Player& player, Duration start) {
    std::vector<std::string> lines;
    for (const auto& [sound, channel, time] : player.heard()) {
        if (time < start) continue;
        lines.push_back(sound + " on " + std::to_string(channel) + " at " +
                        std::to_string(std::lround(inMilliseconds(time - start))));
    }
    return lines;
}

/// The same, for the `span` that follows `act`.
template <class Act>
std::vector<std::string> soundsAfter(Player& player, Act act, Duration span) {
    player.forget();
    act();
    const Duration start = player.now();
    player.wait(span);
    return soundsSince(player, start);
}

inline auto praise(const std::string& place) {
    return testing::MatchesRegex("(goodJob|terrific|excellent|wow|great) " + place);
}

}  // namespace plumora
