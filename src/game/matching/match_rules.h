#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "game/facts/fact.h"
#include "platform/core/duration.h"

namespace plumora {

enum class Side { Back, Face };

/// Where one card of a board stands in the game, apart from how it is shown.
struct CardState {
    CardFace name;
    int pair = 0;

    Side side = Side::Back;
    bool armed = false;     ///< It has lain down and would take a touch.
    bool flipping = false;  ///< It is being turned other than by a pick.
    bool picked = false;    ///< It waits to be judged.
    bool removing = false;  ///< Its pair is found.

    bool isFree() const { return !picked && !removing; }
    bool canBePicked() const { return armed && !flipping && isFree(); }
};

/// The rules of one board as plain state: its cards, the picks that wait to be judged, and the pairs found.
/// Picks are judged two by two, in the order they were made, however much their motions overlap.
struct MatchState {
    std::vector<CardState> cards;
    std::deque<int> picks;  ///< By index into `cards`, oldest first.
    int settled = 0;        ///< Picks whose motion has ended since the last judgement.
    int found = 0;          ///< Pairs found.
};

/// The latest pick, if it is the first of its pair and so still lacks a partner.
std::optional<int> lonePick(const MatchState& state);

/// Takes a pick of the card at `index`, and tells whether it could be picked just now.
bool pick(MatchState& state, int index);

struct Judgement {
    enum class Kind {
        None,     ///< No pair is complete yet.
        Waiting,  ///< A pair is complete, but the motion of one of its picks goes on.
        Match,
        Mismatch,
    };
    Kind kind = Kind::None;
    int first = -1;
    int second = -1;
};

/// Called once for each pick, when its motion has ended. Judges the oldest pair when both its motions have
/// ended: a match is being removed, and a mismatch is free again.
Judgement settle(MatchState& state);

/// Counts a pair that has gone from the board, and tells whether it was the last.
bool countFound(MatchState& state);

/// How long a wrong pair stays up, by the larger of its pair ids: bigger boards leave more time to look.
Duration wrongPairTime(const CardState& first, const CardState& second);

}  // namespace plumora
