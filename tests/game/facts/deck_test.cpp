/*
 * Deals decks and piles from fixed seeds and checks them against rules worked out here
 * independently of the dealing code. The small predicates say which facts fit a card, a table or a
 * range; forManyDecks applies the rules common to all decks and passes each pair to the test's own
 * check. countPartners instead deals a single pair many times, to show which partners an equation
 * gets and how often.
 */
#include "game/facts/deck.h"

#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "game/facts/range_tables.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int seedCount = 200;
constexpr std::array signs{Sign::Times, Sign::DividedBy};

std::string textOf(Fact fact) {
    return std::to_string(fact.first) + (fact.sign == Sign::Times ? "x" : "/") + std::to_string(fact.second);
}

// Both ends belong to the range.
bool isWithin(int number, const FactRange& range) {
    return number >= range.startRange && number <= range.last();
}

// The order matters: the second number is known to be at least 1 before the value and the
// remainder are worked out, so a zero divisor is turned down without a division.
bool fitsACard(Fact fact, Sign sign) {
    return fact.sign == sign && isWithin(fact.first, {1, 144}) && isWithin(fact.second, {1, 99}) &&
           isWithin(fact.value(), {1, 144}) && (sign == Sign::Times || fact.first % fact.second == 0);
}

// The second number comes from the chosen tables and the other factor runs from 1 to 12. In a
// division that other factor is the quotient: 84/7 belongs to the table of 7 because 84 / 7 = 12.
bool isTableFact(Fact fact, Sign sign, const FactRange& range) {
    return fitsACard(fact, sign) && isWithin(fact.second, range) &&
           isWithin(sign == Sign::Times ? fact.first : fact.value(), {1, 12});
}

// A division with the value v can be written v/1, 2v/2 and so on. If 2v is beyond the range, v/1
// is the one form left and has to meet itself: up to 6, 4/1 would need 8/2, whereas 3/1 still has
// 6/2.
bool mayShowTwice(Fact fact, const FactRange& range) {
    // Not every square is listed: 2x2, 3x3, 4x4 and 6x6 paired with themselves fail the test.
    const std::set<std::string> squares{"1x1", "5x5",  "7x7",  "8x8",  "9x9",  "10x10",  "11x11",  "12x12",
                                        "1/1", "25/5", "49/7", "64/8", "81/9", "100/10", "121/11", "144/12"};
    const bool hasOneForm =
        fact.sign == Sign::DividedBy && range.last() <= 12 && 2 * fact.value() > range.last();
    return hasOneForm || squares.contains(textOf(fact));
}

/// Deals boards of every size from many seeds, checks what all decks have in common and hands on each pair.
template <class CheckPair>
void forManyDecks(const GameSelection& selection, int mostCards, CheckPair checkPair) {
    // Stops after the first seed that fails, so one fault does not print hundreds of messages.
    for (int seed = 0; seed < seedCount && !testing::Test::HasFailure(); ++seed) {
        for (int numCards = 4; numCards <= mostCards; numCards += 2) {
            SCOPED_TRACE(testing::Message() << "up to " << selection.range.last() << ", seed " << seed);
            // A new generator for each board size makes a deck depend on its seed and size alone,
            // not on the decks dealt before it.
            Random random(seed);
            const auto deck = ChooseCards(selection, numCards, random);
            // Returns from this function on a wrong size, before the loop below indexes past the
            // end.
            ASSERT_EQ(std::ssize(deck), numCards);
            std::set<int> values;
            for (int index = 0; index < numCards; index += 2) {
                const DeckCard& one = deck[index];
                const DeckCard& other = deck[index + 1];
                // Partners lie side by side and pairs count from 1: cards 0 and 1 are pair 1,
                // cards 2 and 3 are pair 2.
                EXPECT_TRUE(one.pair == index / 2 + 1 && other.pair == one.pair);
                EXPECT_EQ(valueOf(one.face), valueOf(other.face));
                EXPECT_TRUE(values.insert(valueOf(one.face)).second) << "a value in two pairs";
                // get throws unless the second card of the pair is an equation; the first may be a
                // number.
                checkPair(one.face, std::get<Fact>(other.face));
            }
        }
    }
}

GameSelection equationsOf(Sign sign, const FactRange& range) {
    return {.matchingSign = sign, .gameplayName = GameKind::EquationsToEquations, .range = range};
}

/// How often each first equation was dealt with each partner.
std::map<std::string, std::map<std::string, int>> countPartners(Sign sign, const FactRange& range) {
    std::map<std::string, std::map<std::string, int>> partners;
    Random random{1};
    for (int deal = 0; deal < 20'000; ++deal) {
        const auto deck = ChooseCards(equationsOf(sign, range), 2, random);
        ++partners[textOf(std::get<Fact>(deck[0].face))][textOf(std::get<Fact>(deck[1].face))];
    }
    return partners;
}

TEST(Deck, PairsNumbersWithFactsOfTheChosenTables) {
    for (const Sign sign : signs) {
        for (const FactRange& range : rangeMultiplierOptions) {
            forManyDecks({.matchingSign = sign, .range = range}, 10, [&](const CardFace& number, Fact fact) {
                EXPECT_TRUE(std::holds_alternative<int>(number));
                EXPECT_TRUE(isTableFact(fact, sign, range)) << textOf(fact);
            });
        }
    }
}

TEST(Deck, PairsDifferentEquationsWithinTheChosenRange) {
    for (const Sign sign : signs) {
        for (const FactRange& range : sign == Sign::Times ? rangeOptions : rangeDivisionOptions) {
            // Up to 3 there are at most the values 1, 2 and 3, and a value may occur in one pair
            // only, which makes six cards the largest board.
            const int mostCards = range.last() == 3 ? 6 : 10;
            forManyDecks(equationsOf(sign, range), mostCards, [&](const CardFace& face, Fact second) {
                const Fact first = std::get<Fact>(face);
                for (const Fact fact : {first, second}) {
                    // The range limits the product of a multiplication, but the dividend of a
                    // division.
                    const int bounded = sign == Sign::Times ? fact.value() : fact.first;
                    EXPECT_TRUE(fitsACard(fact, sign) && isWithin(bounded, range)) << textOf(fact);
                }
                EXPECT_TRUE(first != second || mayShowTwice(first, range)) << textOf(first);
            });
        }
    }
}

TEST(Deck, OffersEveryFormOfAValueAsPartner) {
    using testing::Key;
    // The match is exact: 9x16 would fit a card too, but must not turn up as a partner.
    EXPECT_THAT(countPartners(Sign::Times, {144, 144})["12x12"],
                UnorderedElementsAre(Key("12x12"), Key("16x9"), Key("18x8"), Key("24x6"), Key("36x4"),
                                     Key("48x3"), Key("72x2"), Key("144x1")));
    auto divisions = countPartners(Sign::DividedBy, {1, 6});
    EXPECT_THAT(divisions["4/1"], ElementsAre(Key("4/1")));
    EXPECT_THAT(divisions["3/1"], ElementsAre(Key("6/2")));
}

TEST(Deck, RarelyLeadsWithAFactorOfOneAndNeverWithAPrimeThatHasNoPartner) {
    auto partners = countPartners(Sign::Times, {10, 12});
    // contains is used because [] would add the missing entry.
    EXPECT_FALSE(partners.contains("11x1"));
    // One draw in a hundred may take a 1, and then 1x11 is one of twelve equations: 17 in 20,000.
    EXPECT_THAT(partners["1x11"],
                ElementsAre(testing::Pair("11x1", testing::AllOf(testing::Gt(4), testing::Lt(40)))));
}

TEST(Pile, HoldsDifferentFactsWithTheirValuesSpreadOut) {
    for (const Sign sign : signs) {
        for (const FactRange& range : rangeMultiplierOptions) {
            for (int seed = 0; seed < seedCount; ++seed) {
                Random random(seed);
                const auto pile = choosePile(sign, range, random);
                std::set<std::string> texts;
                std::map<int, int> seenOfValue;
                int equalCouples = 0;
                for (const Fact fact : pile) {
                    ASSERT_TRUE(isTableFact(fact, sign, range) && texts.insert(textOf(fact)).second)
                        << textOf(fact);
                    // Adds the number of earlier facts with the same value, so three facts of one
                    // value count 0 + 1 + 2 = 3 couples.
                    equalCouples += seenOfValue[fact.value()]++;
                }
                // Without an endRange there is a single table, and its twelve facts are the whole
                // pile.
                ASSERT_EQ(pile.size(), range.endRange ? 30 : 12);
                ASSERT_LE(equalCouples, 30);
            }
        }
    }
}

}  // namespace
}  // namespace plumora
