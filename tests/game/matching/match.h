#pragma once

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "support/player/matching_player.h"
#include "support/player/routes.h"

namespace plumora {

inline const std::vector<std::string> remote{"--store", "Amazon FTV"};
inline const std::vector<std::string> controller{"--store", "Ouya"};

/// Matches a time within a tick, since the player only looks that often.
inline auto isAbout(double milliseconds) {
    return testing::DoubleNear(milliseconds, inMilliseconds(tickLength));
}

/// A matching game at the moment of its first deal, with a stopwatch.
struct Match : Player {
    explicit Match(PlayMode mode, std::vector<std::string> options = {}) : Player({std::move(options)}) {
        chooseGame(*this, {.mode = mode});
        waitUntil([this] { return !readCards(*this).empty(); });
        startWatch();
    }

    void startWatch() {
        forget();
        watchStart = now();
    }
    double watch() const { return inMilliseconds(now() - watchStart); }
    void waitTill(Duration onWatch) { wait(watchStart + onWatch - now()); }
    /// Waits for something, and tells what the watch shows then.
    double timeOf(const std::function<bool()>& condition) {
        waitUntil(condition);
        return watch();
    }
    double timeOfInput() {
        waitForInput();
        return watch();
    }
    /// When a sound was heard, by the watch.
    std::vector<double> timesOf(std::string_view sound) {
        std::vector<double> times;
        for (const Heard& one : heard(sound)) times.push_back(inMilliseconds(one.time - watchStart));
        return times;
    }

    int cardCount() const { return static_cast<int>(readCards(*this).size()); }
    int faceCount() const {
        return static_cast<int>(std::ranges::count_if(
            readCards(*this), [](const SeenCard& card) { return card.face.has_value(); }));
    }
    bool showsFace(Vec2 place) const { return matcher.cardAt(place).face.has_value(); }
    double scaleAt(Vec2 place) const { return matcher.cardAt(place).paper.size.height / 86; }
    bool liesFlat(Vec2 place) const { return std::abs(scaleAt(place) - 1) < 0.01; }

    /// The places of the cards that lie face up, pair after pair, each number before its equation.
    std::vector<Vec2> pairs() const {
        auto cards = readCards(*this);
        std::erase_if(cards, [](const SeenCard& card) { return !card.face; });
        std::ranges::sort(cards, {}, [](const SeenCard& c) {
            return std::pair{valueOf(*c.face), c.face->index()};
        });
        std::vector<Vec2> places;
        for (const SeenCard& card : cards) places.push_back(card.paper.centre);
        return places;
    }

    /// Waits for the board and gives its pairs, after a whole peek if they lie face down.
    std::vector<Vec2> learnPairs() {
        matcher.waitForBoard();
        if (sees("peekButton")) tap("peekButton");
        wait(200ms);
        auto places = pairs();
        wait(1500ms);
        startWatch();
        return places;
    }

    MatchingPlayer matcher{*this};
    Duration watchStart{};
};

}  // namespace plumora
