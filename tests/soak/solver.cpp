/*
 * Makes one sensible move per call of `move`, chosen by the screen and, within a game, by the
 * activity seen on it. An alert comes before everything else. Answers and matches end in `pick`,
 * which taps the card on a touch build and walks the hand to it on a cursor build. Between calls
 * only `memory_` is kept, so that matching can use faces seen earlier. When the screen offers
 * nothing to do yet, several moves simply return and leave it to a later call.
 */
#include "soak/solver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/metrics.h"
#include "soak/sight.h"
#include "support/player/drill_player.h"
#include "support/player/matching_player.h"

namespace plumora {
namespace {

constexpr std::array arrows{"up", "down", "left", "right"};
constexpr std::array titleButtons{"playArrow", "playArrow", "forParentsButton", "promoTile"};
constexpr int mostArrows = 40;
// Where the hand's centre lies from the card it points at: a hand at (126, 143) points at (100,
// 100).
constexpr Vec2 handFromCard{26, 43};

double distance(Vec2 one, Vec2 other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

// `cards` must not be empty. The reference points into that list and is good only until the list
// changes.
const SeenCard& nearest(const std::vector<SeenCard>& cards, Vec2 point) {
    return *std::ranges::min_element(
        cards, {}, [point](const SeenCard& card) { return distance(card.paper.centre, point); });
}

}  // namespace

void Solver::move() {
    if (seesAlert(player_)) {
        player_.host().answerAlert(random_.between(1, 2));
        return;
    }
    switch (player_.state()) {
        case ScreenState::Title: return moveOnTitle();
        case ScreenState::RateMenu: return player_.tap(random_.oneIn(3) ? Vec2{} : center);
        case ScreenState::ParentalGate: return moveAtGate();
        case ScreenState::ParentsMenu: return tapAny(random_.oneIn(2) ? "goButton" : "plus");
        case ScreenState::Game: return moveInGame();
        default: return moveOnChooseScreen();
    }
}

void Solver::moveOnTitle() {
    isCursorBuild(player_) ? player_.press("buttonA") : tapAny(random_.pick(titleButtons));
}

void Solver::moveAtGate() {
    if (!player_.takesInput()) return;
    const std::vector<int> challenge = readChallenge(player_);
    // Only the length of the entry counts, not whether its digits are right. With a challenge of
    // three digits, two entered ask for index 2, and three wrap round to index 0, so the index
    // stays in range.
    tapGateKey(player_, challenge.at(readEntry(player_).size() % challenge.size()));
}

void Solver::moveOnChooseScreen() {
    if (isCursorBuild(player_)) {
        for (int steps = random_.between(0, 8); steps > 0; --steps) player_.press(random_.pick(arrows));
        player_.press("buttonA");
    } else {
        player_.tap({random_.uniform(0, screenW), random_.uniform(screenH / 6, screenH)});
    }
}

void Solver::moveInGame() {
    switch (activityOf(player_)) {
        case Activity::None: return;
        case Activity::Matching: return matchCard();
        case Activity::Quiz: return answerQuiz();
        case Activity::Speed: return answerSpeedCard();
        case Activity::Practice: return masterCard();
        case Activity::Balloons: return popBalloon();
        case Activity::Score: return replay();
    }
}

/// A card that waits for its partner casts a shadow.
void Solver::matchCard() {
    std::vector<SeenCard> cards = readCards(player_);
    // Comes before the return below, so that faces are also learnt while two cards are lifted.
    remember(cards);
    const auto shadows = player_.findAll("cardShadow");
    if (shadows.size() > 1) return;
    // Points into `memory_`, so it must be found after `remember`, which replaces and shuffles
    // that list.
    const SeenCard* held = shadows.empty() ? nullptr : &nearest(memory_, shadows.front().centre);
    // Ranks the cards: 2 for the known partner of the held card, 1 for a face not yet seen, 0 for
    // a known face that does not fit, and -1 for the held card itself, which is thus the last
    // choice.
    const auto promise = [held](const SeenCard& card) {
        if (&card == held) return -1;
        if (!card.face) return 1;
        return held && held->face && valueOf(*card.face) == valueOf(*held->face) ? 2 : 0;
    };
    pick(std::ranges::max_element(memory_, {}, promise)->paper, cards);
}

void Solver::answer(int value, const std::vector<SeenCard>& cards) {
    // Looks for the plain number: a card that shows a sum worth `value` is another kind of face
    // and does not match.
    const auto right = std::ranges::find(cards, CardFace{value}, &SeenCard::face);
    if (right != cards.end()) pick(right->paper, cards);
}

void Solver::answerQuiz() {
    if (player_.takesInput()) answer(readQuizQuestion(player_).value(), readCards(player_));
}

void Solver::answerSpeedCard() {
    std::vector<SeenCard> cards = readCards(player_);
    std::erase_if(cards, [](const SeenCard& card) { return !card.face; });
    // In the order of the scene the first card asks and the other two are the answers. With any
    // other count the board is not ready, and no move is made.
    if (cards.size() == 3) answer(valueOf(*cards.front().face), {cards[1], cards[2]});
}

void Solver::masterCard() {
    if (!isCursorBuild(player_)) return tapAny("masteredButton");
    const auto hands = player_.findAll("cursorHand");
    const auto buttons = player_.findAll("masteredButton");
    if (hands.empty() || buttons.empty()) return;
    // A hand above the button is moved down to it first, because `buttonA` selects what the hand
    // points at.
    if (hands.front().centre.y < buttons.front().centre.y) player_.press("down");
    player_.press("buttonA");
}

void Solver::popBalloon() {
    isCursorBuild(player_) ? player_.press("buttonA") : tapAny("balloon");
}

void Solver::replay() {
    player_.sees("replayButton") ? player_.tap("replayButton") : player_.press("mediaPlayPause");
}

/// What it remembers of an earlier board is wrong, and is put right when the card is turned.
void Solver::remember(std::vector<SeenCard>& cards) {
    // More cards than before can only be a new board. One with as many or fewer keeps the old
    // faces until they are corrected.
    if (cards.size() > memory_.size()) memory_.clear();
    for (SeenCard& card : cards) {
        if (card.face || memory_.empty()) continue;
        const SeenCard& known = nearest(memory_, card.paper.centre);
        // `nearest` finds some card however far away, so the place has to be checked before its
        // face is taken over.
        if (isSamePlace(known.paper.centre, card.paper.centre)) card.face = known.face;
    }
    memory_ = cards;
    random_.shuffle(memory_);  // Or a card that cannot be picked just now would be tried for ever.
}

void Solver::pick(const SceneNode& goal, const std::vector<SeenCard>& stops) {
    if (!isCursorBuild(player_)) return player_.tap(goal.centre);
    if (!player_.takesInput() || !player_.sees("cursorHand")) return;
    // A random walk finds every card that can be reached, and needs to know nothing of the hand's rules.
    for (int step = 0; step < mostArrows; ++step) {
        // Exact comparison works because `goal` is a copy of one of the `stops`. If 40 arrows do
        // not lead there, the button is pressed wherever the hand has ended up.
        if (nearest(stops, player_.get("cursorHand").centre - handFromCard).paper.centre == goal.centre)
            break;
        player_.press(random_.pick(arrows));
    }
    player_.press("buttonA");
}

void Solver::tapAny(std::string_view name) {
    if (const auto nodes = player_.findAll(name); !nodes.empty()) player_.tap(random_.pick(nodes).centre);
}

}  // namespace plumora
