/*
 * Wins matching levels by remembering which faces have been seen and where. winLevel copies the
 * board into memory_ and plays turns until it is empty; a turn chooses and picks two cards, notes
 * their faces, and drops them from memory_ if they pair. Cards are told apart by place alone, so
 * the places noted at the start of a level serve until its end.
 */
#include "support/player/matching_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "shell/metrics.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

constexpr double placeRadius = 30;
constexpr Vec2 handFromCard{26, 43};

constexpr Duration slideInRest = 200ms;
constexpr Duration readingTime = 100ms;
constexpr Duration longestJudgement = 1000ms;

// Running out of turns is an error. Running out of arrows is not: the pick then takes the card
// that the hand has reached.
constexpr int mostTurns = 200;
constexpr int mostArrows = 200;

double distance(Vec2 one, Vec2 other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

bool isKnownPair(const SeenCard& one, const SeenCard& other) {
    // The places must differ, or a card compared with itself in memory_ would count as its own
    // partner.
    return one.face && other.face && valueOf(*one.face) == valueOf(*other.face) &&
           !isSamePlace(one.paper.centre, other.paper.centre);
}

bool comesFirstInReading(const SeenCard& one, const SeenCard& other) {
    const Vec2 step = other.paper.centre - one.paper.centre;
    // Heights less than 30 apart count as one row, so a floating card keeps its turn: (100, 110)
    // comes before (200, 100). Rows must lie further apart than that for the order to hold.
    return std::abs(step.y) < placeRadius ? step.x > 0 : step.y > 0;
}

}  // namespace

bool isSamePlace(Vec2 one, Vec2 other) {
    return distance(one, other) < placeRadius;
}

std::vector<SeenCard> MatchingPlayer::waitForBoard() {
    player_.waitUntil([this] { return player_.takesInput() && !readCards(player_).empty(); });
    // The places read next identify the cards for the whole level, so they are read only after
    // this rest.
    player_.wait(slideInRest);
    auto cards = readCards(player_);
    std::ranges::sort(cards, comesFirstInReading);
    return cards;
}

SeenCard MatchingPlayer::cardAt(Vec2 place) const {
    const auto cards = readCards(player_);
    // The search below needs at least one card. It gives the nearest, however far away that is.
    if (cards.empty()) throw std::runtime_error{"cannot see a card"};
    return std::ranges::min(cards, {},
                            [place](const SeenCard& c) { return distance(c.paper.centre, place); });
}

SeenCard MatchingPlayer::cardUnderHand() const {
    // Takes the hand's offset away to get back to the card: a hand at (126, 143) points at the
    // card nearest (100, 100).
    return cardAt(player_.get("cursorHand").centre - handFromCard);
}

Vec2 MatchingPlayer::pick(Vec2 place) {
    if (!isCursorBuild(player_)) {
        player_.tap(place);
        return place;
    }
    player_.waitUntil([this] { return player_.takesInput() && player_.sees("cursorHand"); });
    steerTo(place);
    // Read before the press, because the walk may have ended on another card, and turnUp must file
    // the face under the card really picked.
    const Vec2 reached = cardUnderHand().paper.centre;
    player_.press("buttonA");
    return reached;
}

void MatchingPlayer::winLevel() {
    memory_ = waitForBoard();
    for (int turn = 0; !memory_.empty(); ++turn) {
        if (turn == mostTurns) throw std::runtime_error{"cannot win the level"};
        playTurn();
    }
}

void MatchingPlayer::enjoyReward() {
    // The condition also acts: it runs once a tick and pops at most one balloon each time, until
    // cards are seen again.
    player_.waitUntil([this] {
        popOneBalloon();
        return !readCards(player_).empty();
    });
}

void MatchingPlayer::winLevels(int count) {
    for (int level = 0; level < count; ++level) {
        winLevel();
        enjoyReward();
    }
}

void MatchingPlayer::steerTo(Vec2 place) {
    // A random walk finds every card that can be reached, and needs to know nothing of the hand's rules.
    constexpr std::array<std::string_view, 4> arrows{"up", "down", "left", "right"};
    for (int step = 0; step < mostArrows && !isSamePlace(cardUnderHand().paper.centre, place); ++step) {
        player_.press(random_.pick(arrows));
    }
}

void MatchingPlayer::playTurn() {
    const SeenCard first = turnUp({});
    const SeenCard second = turnUp(first);
    if (!isKnownPair(first, second)) {
        player_.wait(longestJudgement);
        return;
    }
    // isKnownPair never matches a card with itself, so both tests are needed: the first removes
    // `second`, and the second removes `first`.
    std::erase_if(memory_,
                  [&](const SeenCard& c) { return isKnownPair(c, first) || isKnownPair(c, second); });
    player_.waitUntil([this] { return readCards(player_).size() == memory_.size(); });
}

SeenCard MatchingPlayer::turnUp(const std::optional<SeenCard>& first) {
    const Vec2 place = pick(choose(first).paper.centre);
    player_.wait(readingTime);
    SeenCard& card = *std::ranges::find_if(
        memory_, [place](const SeenCard& c) { return isSamePlace(c.paper.centre, place); });
    // Only the face is renewed; the remembered place stays. The caller gets a copy, which the next
    // shuffle of memory_ cannot disturb.
    card.face = cardAt(place).face;
    return card;
}

const SeenCard& MatchingPlayer::choose(const std::optional<SeenCard>& first) {
    // Ranks a card: 2 if it completes a known pair, 1 if unseen, 0 if seen without a partner, -1
    // if it is the one already up. After a first card without a known partner, an unseen card thus
    // beats a seen one.
    const auto promise = [&](const SeenCard& card) {
        if (first && isSamePlace(card.paper.centre, first->paper.centre)) return -1;
        const auto pairsWith = [&card](const SeenCard& other) { return isKnownPair(card, other); };
        if (first ? pairsWith(*first) : std::ranges::any_of(memory_, pairsWith)) return 2;
        return card.face ? 0 : 1;
    };
    // Another order each time, so that a card out of the hand's reach does not hold up the game.
    random_.shuffle(memory_);
    // The first of equal cards wins, so the shuffle decides ties. The reference holds only until
    // memory_ is next shuffled or reduced.
    return *std::ranges::max_element(memory_, {}, promise);
}

void MatchingPlayer::popOneBalloon() {
    for (const SceneNode& balloon : player_.findAll("balloon")) {
        // Balloons still fading or beyond the top or bottom edge are passed over.
        if (balloon.alpha < 1 || balloon.centre.y < 0 || balloon.centre.y > screenH) continue;
        isCursorBuild(player_) ? player_.press("buttonA") : player_.tap(balloon.centre);
        return;
    }
}

}  // namespace plumora
