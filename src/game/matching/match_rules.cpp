#include "game/matching/match_rules.h"

#include <algorithm>
#include <array>

namespace plumora {
namespace {

/// By pair id from 1; a board of n pairs has the ids 1 to n.
constexpr std::array<Duration, 5> wrongPairTimes{300ms, 300ms, 300ms, 400ms, 500ms};

int takeOldestPick(MatchState& state) {
    const int index = state.picks.front();
    state.picks.pop_front();
    state.cards[index].picked = false;
    return index;
}

}  // namespace

std::optional<int> lonePick(const MatchState& state) {
    if (state.picks.size() % 2 == 0) return std::nullopt;
    return state.picks.back();
}

bool pick(MatchState& state, int index) {
    CardState& card = state.cards.at(index);
    if (!card.canBePicked()) return false;
    card.picked = true;
    state.picks.push_back(index);
    return true;
}

Judgement settle(MatchState& state) {
    ++state.settled;
    if (state.picks.size() < 2) return {};
    if (state.settled < 2) return {.kind = Judgement::Kind::Waiting};

    state.settled = 0;
    const int first = takeOldestPick(state);
    const int second = takeOldestPick(state);
    CardState& one = state.cards[first];
    CardState& other = state.cards[second];
    // No value occurs in two pairs of a deck, so equal values are all that a match takes.
    if (valueOf(one.name) != valueOf(other.name)) return {Judgement::Kind::Mismatch, first, second};
    one.removing = other.removing = true;
    return {Judgement::Kind::Match, first, second};
}

bool countFound(MatchState& state) {
    return ++state.found == static_cast<int>(state.cards.size()) / 2;
}

Duration wrongPairTime(const CardState& first, const CardState& second) {
    return wrongPairTimes.at(std::max(first.pair, second.pair) - 1);
}

}  // namespace plumora
