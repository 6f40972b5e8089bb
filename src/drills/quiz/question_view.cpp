/*
 * Puts one question on the screen and plays out its result. The cards slide in as a group while
 * the equation fades in; a right pick then runs through showRight, hop and land, each started when
 * the one before is done, and a wrong pick or a timeout plays a single effect. Tweens, delays and
 * layers go through the view's own scope, which is therefore declared before the row and the card
 * group.
 */
#include "drills/quiz/question_view.h"

#include "game/cards/card_motions.h"
#include "game/cursor/cursor_search.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr SideStyle choiceStyle{.paper = blankWideCard, .scale = {.paper = 0.9}, .nudgesOnes = true};
constexpr std::array<CursorSpot, numChoices> rowPosition{{{{177, halfH}}, {{271, halfH}}, {{365, halfH}}}};
constexpr int widestTiltDegrees = 2;

constexpr double layerScale = 1.1;
constexpr Vec2 entryPosition{900, halfH + 25};
constexpr double exitX = 1000;

constexpr Vec2 landingOffset{-3, -13};
constexpr Duration othersFadeTime = 150ms;

constexpr Picture crossPicture{"Images/UI/cardX.png", {59, 50}};
constexpr Color timeUpRed{255, 160, 160};
constexpr Vec2 timeUpOffset{2, -4};

}  // namespace

QuestionView::QuestionView(GameFrame& frame, Fact question, const QuizChoices& choices)
    : frame_(frame),
      sounds_(frame.shell.sounds),
      scope_(&frame.scope),
      row_(frame.addLayer(scope_), question, frame.shell.random, frame.shell.fonts,
           frame.shell.variant.isAndroid),
      cardGroup_(frame.addLayer(scope_)) {
    for (int index = 0; index < numChoices; ++index) {
        Card& card = cards_.emplace_back(cardGroup_);
        card.showFace(choices.at(index), choiceStyle);
        card.node().setPosition(rowPosition.at(index).slot);
        card.node().setRotation(frame.shell.random.between(-widestTiltDegrees, widestTiltDegrees));
    }
    cardGroup_.centreOnChildren().setScale(layerScale).setPosition(entryPosition);
    // Kept so that finishSlide can cancel the slide if a card is picked while it is still running.
    cardTrans_ = scope_.tween(cardGroup_, {.x = halfW});
    scope_.tween(row_.node().hide(), fadeIn());
}

int QuestionView::neighbour(int index, Direction direction) const {
    return searchCard(rowPosition, index, direction);
}

void QuestionView::showRight(int index, bool cheers) {
    finishSlide();
    sounds_.play(clips::flipSound, Channel::QuizCardTurn);
    cards_.at(index).addShadow();
    pop(scope_, card(index).node().toFront(), poppedScale, liftedScale);
    // Two pop times let the card rise to its peak and settle before it hops.
    scope_.after(2 * popTime, [this, index, cheers] { hop(index, cheers); });
}

void QuestionView::equationWrong(int index) {
    finishSlide();
    card(index).node().addImage(crossPicture);
    tumbleCard(scope_, card(index).node(), frame_.shell.random);
    sounds_.play(clips::wrongSound, frame_.carryover.currentWrongChannel.take());
}

void QuestionView::showTimeUp() {
    timeWrongX_ = frame_.addLayer(scope_).addText("X", frame_.shell.fonts.chalk(48)).setTint(timeUpRed);
    pop(scope_, timeWrongX_.setPosition(row_.blankPosition() + timeUpOffset).setScale(speckScale), 3, 2);
    sounds_.play(clips::timesUpSound, Channel::QuizTimeUpVoice);
    sounds_.play(clips::wrongSound, Channel::QuizTimeOutBuzz);
}

void QuestionView::fadeAway() {
    // Unless time ran out, timeWrongX_ is still the default node at this point.
    scope_.tween({cardGroup_, row_.node(), timeWrongX_}, fadeOut());
}

void QuestionView::slideOut() {
    row_.hideBlank();
    scope_.tween({cardGroup_, row_.node()}, {.x = exitX});
}

// Puts the group where the slide would have ended. Without this the group would carry the picked
// card along during its own animation, and land would convert the slot's place against a moving
// group.
void QuestionView::finishSlide() {
    cardTrans_.cancel();
    cardGroup_.setX(halfW);
}

void QuestionView::hop(int index, bool cheers) {
    sounds_.play(clips::cardHopSound, Channel::QuizHop);
    hopCard(scope_, card(index).node(), [this, index, cheers] { land(index, cheers); });
}

void QuestionView::land(int index, bool cheers) {
    if (cheers) {
        sounds_.play(clips::shortClapSound, Channel::DrillClap);
        frame_.praise(Channel::DrillPraise);
    }
    sounds_.play(clips::explodeSound, Channel::DrillBurst);
    row_.hideBlank();
    frame_.particles.newEmitter(row_.blankPosition(), smallBurst);
    // The slot's place is known in screen coordinates, but the card lives in a group that is
    // scaled by 1.1 and moved, so the sum is converted to the group's own coordinates. The offset
    // is therefore in screen units.
    card(index).node().setPosition(cardGroup_.screenToLocal(row_.blankPosition() + landingOffset));
    for (int other = 0; other < numChoices; ++other) {
        if (other != index) scope_.tween(card(other).node(), fadeOut(othersFadeTime));
    }
}

}  // namespace plumora
