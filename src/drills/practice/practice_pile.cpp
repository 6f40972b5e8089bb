/*
 * Animates the pile of flash cards. The order decides which cards are shown and which is on top,
 * while the nodes are moved by tweens and delayed callbacks that layOut finally brings back in
 * line with it. Each move stops the float of an answer card, starts its chain of callbacks and
 * returns a duration at once, so a caller has to wait that long before the next move. Most helpers
 * act on whichever card is on top when they run, which makes the moment at which the order changes
 * matter in each chain.
 */
#include "drills/practice/practice_pile.h"

#include "game/facts/deck.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr int visibleCards = PileOrder::maxCardsVisibleInStack;
constexpr PilePose topPose = PilePose::of(visibleCards - 1, visibleCards);

constexpr SideStyle equationStyle{.paper = blankFlashcardBig, .scale = {0.9, 3}, .offsetY = -15};
constexpr SideStyle answerStyle{.paper = blankWideCardBig, .scale = {0.9, 3}};
constexpr CardScale peakScale{1, 3.4};
constexpr CardScale raisedScale{0.93, 3.2};

constexpr double layerScale = 0.9;
constexpr Vec2 layerPosition{halfW, halfH - 28};
constexpr Size ballastSize{900, 200};
constexpr Vec2 pracCardOffset{75, 65};

constexpr Duration turnTime = 350ms;

constexpr double leafReach = 220;
constexpr Duration slideOutTime = 300ms;
constexpr Duration slideBackTime = 200ms;
constexpr Duration leafTime = 600ms;
constexpr Duration turnBackTime = 105ms;

constexpr Duration flightDelay = 300ms;
constexpr Duration flightTime = 250ms;
constexpr double flightEndY = halfH - 400;

/// The pile is laid out anew just after a card has landed.
constexpr Duration afterLanding = 1ms;

/// A correction of the pile's place, on both axes, for two of the range buttons.
double pileOffset(const GameSelection& selection) {
    if (selection.currentRange == 1) return -0.5;
    if (selection.currentRange == 3) return selection.matchingSign == Sign::Times ? -14 : -2;
    return 0;
}

Tween landAt(PilePose pose) {
    return {.x = pose.position.x,
            .y = pose.position.y,
            .rotation = pose.rotation,
            .time = slideBackTime,
            .ease = Ease::InExpo};
}

}  // namespace

// The order is sized from the facts and the cards hang in cardGroup_, so the members have to stay
// declared in this sequence.
PracticePile::PracticePile(GameFrame& frame, const Node& parent, const Callback& onTopCardPressed)
    : frame_(frame),
      sounds_(frame.shell.sounds),
      scope_(frame.scope),
      facts_(choosePile(frame.selection.matchingSign, frame.selection.range, frame.shell.random)),
      order_(numCardsInStack()),
      cardGroup_(parent.addGroup()),
      floater_(frame.play) {
    for (int index = 0; index < numCardsInStack(); ++index) {
        Card& card = cards_.emplace_back(cardGroup_);
        card.showFace(facts_[index], equationStyle);
        PilePose::of(index, visibleCards).apply(card.node()).hide();
        // Every card gets a handler, but its index is compared with the top at the time of the
        // press, so only the card then on top reacts.
        frame.play.onPress(card.touchArea(), [this, index, onTopCardPressed] {
            if (index == order_.top()) onTopCardPressed();
        });
    }
    // Wider than any pile, so that the bottom card stands in the middle however many cards lean away from it.
    cardGroup_.addRectangle(ballastSize).setPosition(center).hide();
    const double offset = pileOffset(frame.selection);
    cardGroup_.centreOnChildren().setScale(layerScale).setPosition(layerPosition + Vec2{offset, offset});
}

Vec2 PracticePile::handSpot() const {
    return topPose.position + pracCardOffset;
}

Duration PracticePile::deal() {
    const Duration fadeTime = cardFadeTime(numCardsInStack());
    for (const int index : order_.shown()) {
        scope_.tween(cards_[index].node(), {.alpha = 1, .time = fadeTime, .delay = index * fadeTime});
    }
    // This is the delay of a card with index visibleCards - 1, so the deal counts as over while
    // such a card is still fading in.
    return (visibleCards - 1) * fadeTime;
}

Duration PracticePile::turnTop() {
    beginMove();
    sounds_.play(clips::flipSound, Channel::PracticeCardTurn);
    if (showsAnswer_) {
        sounds_.play(clips::returnSound, Channel::PracticeCardReturns);
        // The face and showsAnswer_ change inside the callback, not when the move starts. If the
        // pile cannot be leafed through, the card returns to the centre instead of the top slot.
        turnCard(scope_, top().node(), [this] {
            showEquation();
            (order_.canLeaf() ? topPose : PilePose{center}).apply(top().node());
        });
    } else {
        turnCard(
            scope_, top().node(), [this] { showAnswer(); },
            [this] { top().pop(scope_, peakScale, raisedScale); });
        scope_.after(turnTime, [this] { floater_.start(top(), top().node().y()); });
    }
    return turnTime;
}

// The card is 110 to the right of the middle after 150 ms and 220 after 300 ms, where tuckUnder
// takes over. The last layOut comes 300 ms after that, which gives the 600 ms returned. An answer
// is narrowed during the first half and unfolds as an equation in the second.
Duration PracticePile::nextCard() {
    beginMove();
    sounds_.play(clips::nextCardSound, Channel::PracticeMovesRight);
    if (showsAnswer_) scope_.tween(top().node(), narrowToEdge);
    scope_.tween(top().node(), {.x = halfW + leafReach / 2, .time = slideOutTime / 2, .ease = Ease::Linear},
                 [this] { slideOn(); });
    return leafTime;
}

Duration PracticePile::previousCard() {
    beginMove();
    if (!showsAnswer_) {
        fetchPrevious({});
        return leafTime;
    }
    sounds_.play(clips::returnSound, Channel::PracticeCardReturns);
    scope_.tween(top().node(), {.y = topPose.position.y, .rotation = topPose.rotation, .time = timeToFlip});
    turnCard(scope_, top().node(), [this] { showEquation(); });
    // The turn above calls showEquation on whichever card is on top, so that has to happen before
    // fetchPrevious changes the order.
    scope_.after(turnBackTime, [this] { fetchPrevious(2 * timeToFlip); });
    return turnBackTime + 2 * timeToFlip + leafTime;
}

// The delay of 300 ms, the flight of 250 ms and 1 ms for landing make 551 ms. The 601 ms returned
// lie beyond that, so a caller who waits finds the order already reduced.
Duration PracticePile::masterTop() {
    beginMove();
    top().pop(scope_, peakScale, raisedScale);
    scope_.after(flightDelay, [this] { flyOff(); });
    return leafTime + afterLanding;
}

/// The top card keeps its slot; a pile that runs low loses cards at the bottom.
PilePose PracticePile::poseOf(int height) const {
    // With two cards shown, heights 0 and 1 give slots visibleCards - 2 and visibleCards - 1, the
    // latter being topPose. Height -1 is the slot just below the bottom card.
    return PilePose::of(visibleCards - static_cast<int>(order_.shown().size()) + height, visibleCards);
}

void PracticePile::layOut(std::optional<int> atBottom) {
    for (const Card& card : cards_) card.node().hide();
    for (int height = 0; int index : order_.shown()) {
        // The index is a copy, so the exchange affects only what is drawn and leaves the order
        // alone.
        if (height == 0) index = atBottom.value_or(index);
        // Going from the bottom up and bringing each card to the front restores the stacking that
        // the moves change.
        poseOf(height++).apply(cards_[index].node()).show().toFront();
    }
}

// Comes first in all four moves, so that the float no longer acts on the card when the new tweens
// start.
void PracticePile::beginMove() {
    floater_.stop();
    cardGroup_.toFront();
}

void PracticePile::showEquation() {
    top().showFace(facts_[order_.top()], equationStyle);
    showsAnswer_ = false;
}

void PracticePile::showAnswer() {
    top().showFace(facts_[order_.top()].value(), answerStyle);
    top().addShadow();
    showsAnswer_ = true;
}

void PracticePile::slideOn() {
    if (showsAnswer_) {
        showEquation();
        unfoldCard(scope_, top().node());
    }
    scope_.tween(top().node(), {.x = halfW + leafReach, .time = slideOutTime / 2}, [this] { tuckUnder(); });
}

void PracticePile::tuckUnder() {
    // Both top() and poseOf read the order, so the leaving card is noted and sent on its way
    // before next() changes it.
    const int leaving = order_.top();
    scope_.tween(top().node().toBack(), landAt(poseOf(-1)));
    order_.next();
    // The pile steps up with the leaving card at the bottom, which only then gives way to the card that comes
    // in from the hidden rest of the pile.
    scope_.after(slideBackTime + afterLanding, [this, leaving] { layOut(leaving); });
    scope_.after(leafTime - slideOutTime, [this] { layOut(); });
}

void PracticePile::fetchPrevious(Duration wait) {
    // The bottom card has to be hidden before previous() changes what is shown. The card that
    // becomes top then starts from the bottom slot, behind the others, and slides out to the left
    // from there.
    cards_[order_.shown().front()].node().hide();
    order_.previous();
    poseOf(0).apply(top().node()).show().toBack();
    scope_.after(wait, [this] { sounds_.play(clips::nextCardSound, Channel::PracticeMovesLeft); });
    scope_.tween(top().node(), {.x = halfW - leafReach, .time = slideOutTime, .delay = wait},
                 [this] { dropOnTop(); });
}

void PracticePile::dropOnTop() {
    // The card lands one slot above the usual top, since the others have not moved down yet;
    // layOut then puts them all in their proper slots.
    scope_.tween(top().node().toFront(), landAt(PilePose::of(visibleCards, visibleCards)));
    scope_.after(slideBackTime + afterLanding, [this] { layOut(); });
}

void PracticePile::flyOff() {
    Random& random = frame_.shell.random;
    const int degrees = random.between(25, 50);
    sounds_.play(clips::cardFlySound, Channel::PracticeCardFlies);
    scope_.tween(top().node(), {.y = flightEndY,
                                .rotation = random.oneIn(2) ? -degrees : degrees,
                                .time = flightTime,
                                .ease = Ease::Linear});
    // The card stays top of the order until its flight is over. The order is reduced before
    // layOut, which hides all the cards and shows only those still in it, and the flag is cleared
    // because it now speaks of a new top card.
    scope_.after(flightTime + afterLanding, [this] {
        order_.masterTop();
        showsAnswer_ = false;
        layOut();
    });
}

}  // namespace plumora
