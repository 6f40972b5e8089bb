/*
 * Runs a round of flash cards as a chain of timed steps. A press locks the screen, starts one move
 * and gets back how long that move takes; endStep runs when the time is up. It then either unlocks
 * with the hand on the item pressed last or, once no card is left unmastered, leads on to the
 * result. The opening deal ends in endStep too, so control returns to the child in that one place.
 */
#include "drills/practice/practice_game.h"

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration scoreDelay = 1200ms;

}  // namespace

PracticeGame::PracticeGame(GameFrame& frame)
    : frame_(frame),
      layer_(frame.addLayer(frame.scope)),
      pile_(frame, layer_, [this] { press(PracticeItem::Card); }),
      controls_(frame.play, frame.scope, frame.shell.fonts, frame.shell.metrics, layer_,
                pile_.numCardsInStack(), [this](PracticeItem item) { press(item); }) {}

void PracticeGame::start() {
    frame_.shell.sounds.play(clips::cardsAppearSound, Channel::PileLaidOut);
    frame_.shell.buttons.showBack();
    controls_.fadeInAll();
    frame_.play.after(pile_.deal(), [this] { endStep(); });
}

void PracticeGame::trackCursor(Direction direction) {
    currentCardSelected_ = nextPracticeItem(currentCardSelected_, direction, pile_.order().canLeaf());
    frame_.cursor.moveTo(handSpot());
    frame_.shell.sounds.playCursorMove();
}

void PracticeGame::leave() {
    frame_.scope.tween(layer_, fadeOut());
}

void PracticeGame::press(PracticeItem item) {
    const bool isArrow = item == PracticeItem::Left || item == PracticeItem::Right;
    // The arrows need a pile that can be leafed through; the card and the Correct button need only
    // one unmastered card.
    const bool hasCards = isArrow ? pile_.order().canLeaf() : pile_.order().unmastered() > 0;
    if (!hasCards || !frame_.shell.screen.buttonsActive()) return;
    frame_.lockForStep();
    currentCardSelected_ = item;
    frame_.play.after(runStep(item), [this] { endStep(); });
}

Duration PracticeGame::runStep(PracticeItem item) {
    switch (item) {
        case PracticeItem::Left: return pile_.previousCard();
        case PracticeItem::Right: return pile_.nextCard();
        case PracticeItem::Correct: return masterCard();
        case PracticeItem::Card: break;
    }
    return pile_.turnTop();
}

Duration PracticeGame::masterCard() {
    frame_.shell.sounds.play(clips::shortClapSound, Channel::PracticeClap);
    frame_.praise(Channel::PracticePraise);
    frame_.shell.sounds.play(clips::masteredSounds.front(), Channel::PracticeMastered);
    // The pile drops the card from its order only after it has flown off, so the count here is
    // still the old one: with 5 unmastered the counter shows 4.
    controls_.showMastered(pile_.order().unmastered() - 1);
    return pile_.masterTop();
}

void PracticeGame::endStep() {
    if (pile_.order().unmastered() > 0) {
        frame_.unlockWithHandAt(frame_.play, handSpot());
    } else {
        endGamePractice();
    }
}

Vec2 PracticeGame::handSpot() const {
    return currentCardSelected_ == PracticeItem::Card ? pile_.handSpot()
                                                      : controls_.handSpot(currentCardSelected_);
}

void PracticeGame::endGamePractice() {
    controls_.fadeOutCounter();
    frame_.play.after(scoreDelay, [this] {
        // The card count is that of the facts dealt, which mastering does not reduce.
        frame_.finished.emit(
            MasteredResult{pile_.numCardsInStack(), frame_.selection.matchingSign, frame_.selection.range});
    });
}

}  // namespace plumora
