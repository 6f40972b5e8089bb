/*
 * Draws the cards of matching levels and the piles of flash cards, redrawing a whole set of facts
 * when too many share a value.
 */
#include "game/facts/deck.h"

#include <algorithm>

#include "game/facts/equation_pairs.h"

namespace plumora {
namespace {

constexpr int rangePileSize = 30;

// Each fact counts the equal ones before it, so three facts of value 6 make 0 + 1 + 2 = 3 couples.
int countEqualValues(const std::vector<Fact>& facts) {
    int couples = 0;
    for (auto fact = facts.begin(); fact != facts.end(); ++fact) {
        couples += static_cast<int>(std::ranges::count(facts.begin(), fact, fact->value(), &Fact::value));
    }
    return couples;
}

/// Different facts, of which no more than `mostEqual` couples share a value.
std::vector<Fact> drawFacts(Sign sign, const FactRange& range, int count, int mostEqual, Random& random) {
    std::vector<Fact> facts;
    // Ends only if the range has enough different facts and values: a single table has twelve
    // values, so at a limit of 0 it fills twelve pairs at most.
    do {
        facts.clear();
        while (std::ssize(facts) < count) {
            const Fact fact = drawFact(sign, range, random);
            if (std::ranges::find(facts, fact) == facts.end()) facts.push_back(fact);
        }
    } while (countEqualValues(facts) > mostEqual);
    return facts;
}

}  // namespace

std::vector<DeckCard> ChooseCards(const GameSelection& selection, int numCards, Random& random) {
    const int totalPairs = numCards / 2;
    std::vector<DeckCard> deck;
    const auto addPair = [&deck](CardFace one, CardFace other) {
        // Worked out before either card goes in, so both get the same number: 3 when the deck
        // holds four cards.
        const int pair = static_cast<int>(deck.size()) / 2 + 1;
        deck.push_back({one, pair});
        deck.push_back({other, pair});
    };
    if (selection.gameplayName == GameKind::EquationsToEquations) {
        for (const auto& [one, other] :
             drawEquationPairs(selection.matchingSign, selection.range, totalPairs, random)) {
            addPair(one, other);
        }
    } else {
        for (const Fact fact : drawFacts(selection.matchingSign, selection.range, totalPairs, 0, random)) {
            addPair(fact.value(), fact);
        }
    }
    return deck;
}

std::vector<Fact> choosePile(Sign sign, const FactRange& range, Random& random) {
    // Thirty facts over twelve quotients make at least 6 x 3 + 6 x 1 = 24 couples, so a limit of
    // 30 can be met.
    const int numCardsInStack = range.endRange ? rangePileSize : tableSize;
    // Thirty divisions must share twelve quotients; the limit keeps them spread out.
    return drawFacts(sign, range, numCardsInStack, numCardsInStack, random);
}

}  // namespace plumora
