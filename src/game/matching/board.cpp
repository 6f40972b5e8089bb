/*
 * Deals a level's cards face down, slides them in as one group, and turns them over on request.
 * The deck is shuffled before the deal, and a card's index links its picture in `cards` to its
 * standing in `state.cards`, so the two lists must keep the same order. Turning goes through
 * swapCardImage(), which changes the picture and the recorded side together.
 */
#include "game/matching/board.h"

#include <cmath>

#include "game/cards/card_motions.h"

namespace plumora {
namespace {

constexpr Size backSize{69, 86};
constexpr SideStyle numberStyle{.paper = blankWideCard, .scale = {.paper = 0.87}, .nudgesOnes = true};
constexpr SideStyle equationStyle{.paper = blankFlashcard, .offsetY = -5};

constexpr int jitter = 2;  ///< In units, and in degrees.

constexpr double boardY = halfH - 8;
constexpr double entryX = 800;
constexpr double exitX = 1000;

// Gives a whole number at most `jitter` away from `value`. For 10.5 the bounds are ceil(8.5) = 9
// and floor(12.5) = 12.
double jittered(double value, Random& random) {
    return random.between(static_cast<int>(std::ceil(value - jitter)),
                          static_cast<int>(std::floor(value + jitter)));
}

}  // namespace

Board::Board(GameFrame& frame, const BoardLayout& layout, const CardBack& back)
    : motions(&frame.scope),
      rules(&frame.play),
      back_(back),
      isMemory_(frame.selection.gameplayMode == PlayMode::Memory),
      cardGroup_(frame.addLayer(motions)) {
    Random& random = frame.shell.random;
    std::vector<DeckCard> deck = ChooseCards(frame.selection, layout.numCards, random);
    random.shuffle(deck);
    for (int index = 0; index < layout.numCards; ++index) deal(deck[index], layout.slots.at(index), random);

    cardGroup_.setScale(frame.shell.variant.isCursorBuild() ? 1 : layout.touchScale);
    cardGroup_.centreOnChildren().setPosition({entryX, boardY});
    cardTrans_ = motions.tween(cardGroup_, {.x = halfW});
}

void Board::finishSlide() {
    // A running slide would go on moving the group after the jump to its end, so it is cancelled
    // first.
    cardTrans_.cancel();
    cardGroup_.setX(halfW);
}

void Board::slideOut() {
    motions.tween(cardGroup_, {.x = exitX});
}

void Board::swapCardImage(MatchCard& card, Side side) {
    CardState& cardState = stateOf(card);
    if (side == Side::Back) {
        card.card.showBack({back_.small, backSize});
    } else {
        const CardFace& face = cardState.name;
        card.card.showFace(face, std::holds_alternative<Fact>(face) ? equationStyle : numberStyle);
    }
    cardState.side = side;
    // The flag falls as soon as the new side is in place, so an armed, free card can be picked
    // from here on, before the turn's motion is over.
    cardState.flipping = false;
    card.node().toFront();
}

// While `flipping` is set, the card can be neither picked nor turned by turnAll(). The callback
// holds a reference into `cards`, so that vector must not grow or shrink once the deal is done.
void Board::turn(MatchCard& card, Side side, Callback onSwapped) {
    stateOf(card).flipping = true;
    turnCard(motions, card.node(), [this, &card, side, onSwapped = std::move(onSwapped)] {
        swapCardImage(card, side);
        // A card that a peek shows can be picked before the level is armed.
        stateOf(card).armed = stateOf(card).armed || isMemory_;
        if (onSwapped) onSwapped();
    });
}

void Board::turnAll(Side side, const Callback& onEachSwapped) {
    // From the last card to the first, so that card 1, which the deal put on top, ends on top again.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        const CardState& cardState = stateOf(*card);
        // Picked and found cards are passed over, so a pick made during a peek stays up when the
        // others turn back.
        if (cardState.isFree() && !cardState.flipping && cardState.side != side)
            turn(*card, side, onEachSwapped);
    }
}

void Board::deal(const DeckCard& dealt, Vec2 slot, Random& random) {
    // The state goes in first, because swapCardImage() below looks it up by the card's index,
    // which is the size of `cards` before the card is added.
    state.cards.push_back({dealt.face, dealt.pair});
    MatchCard card{Card{cardGroup_}, static_cast<int>(cards.size()), slot};
    const double x = jittered(slot.x, random);
    card.initY = jittered(slot.y, random);
    card.initRotation = jittered(0, random);
    swapCardImage(card, Side::Back);
    // swapCardImage() has just brought the card to the front; toBack() puts it under those dealt
    // earlier.
    card.node().setPosition({x, card.initY}).setRotation(card.initRotation).toBack();
    cards.push_back(card);
}

}  // namespace plumora
