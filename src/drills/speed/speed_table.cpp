/*
 * Lays out a pile of card backs, turns up a question on top of it and deals two answer cards
 * beside it. `dealPile` has to come first, since it centres and places the group in which the
 * question later lies. `turnUp` replaces the previous question and answers, changes the card's
 * side in mid-turn and opens the answers shortly after. Cards faded by `fadeCards` keep their
 * nodes until they are removed for the next question or, for the answers, at the end of the time.
 */
#include "drills/speed/speed_table.h"

#include "drills/pile_pose.h"
#include "drills/speed/speed_hud.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr int maxCardsVisibleInStack = 10;
constexpr Vec2 pilePosition{halfW, halfH - 20};
constexpr Size backSize{207, 258};
constexpr double backScale = 0.9;
// At 0.8 the 239 by 299 paper measures about 191 by 239, close to the back's 186 by 232, so the
// card hardly changes size as it turns.
constexpr SideStyle questionStyle{.paper = blankFlashcardBig, .scale = {0.8, 2.7}, .offsetY = -15};
constexpr Duration openDelay = 100ms;  ///< From the middle of the question's turn.

constexpr std::array<PilePose, 2> answerPoses{{{{halfW - 175, halfH}, 2}, {{halfW + 175, halfH}, -1}}};
constexpr SideStyle answerStyle{
    .paper = blankWideCardBig, .scale = {speckScale, speckScale}, .nudgesOnes = true};
constexpr CardScale answerPeak{0.5, 2};
constexpr CardScale answerRest{0.45, 1.3};

constexpr Vec2 rewardLineOffset{0, 15};
constexpr Vec2 timedCardOffset{45, 60};

}  // namespace

SpeedTable::SpeedTable(GameFrame& frame, const Node& parent, int numCardsInStack)
    : frame_(frame),
      numCardsInStack_(numCardsInStack),
      cardGroup_(parent.addGroup()),
      answerGroup_(parent.addGroup()),
      questionCard_(cardGroup_),
      floater_(frame.play) {}

Duration SpeedTable::dealPile() {
    const Duration fadeTime = cardFadeTime(numCardsInStack_);
    // The whole pile is centred, although only its lowest cards are ever shown.
    for (int slot = 0; slot < numCardsInStack_; ++slot) {
        const Node card = addBack(slot).node().hide();
        if (slot < maxCardsVisibleInStack)
            frame_.scope.tween(card, {.alpha = 1, .time = fadeTime, .delay = slot * fadeTime});
    }
    cardGroup_.centreOnChildren().setPosition(pilePosition);
    return (maxCardsVisibleInStack - 1) * fadeTime;
}

void SpeedTable::turnUp(Fact question, const std::array<int, 2>& answers, Callback onOpen) {
    questionCard_.node().remove();
    // The visible pile fills slots 0 to 9, so slot 10 is the place just above it.
    questionCard_ = addBack(maxCardsVisibleInStack);
    dealAnswers(answers);
    frame_.shell.sounds.play(clips::flipSound, Channel::CardTurn);
    turnCard(frame_.scope, questionCard_.node(), [this, question] {
        questionCard_.showFace(question, questionStyle);
        // Has to follow `showFace`, which removes any shadow the card had.
        questionCard_.addShadow();
    });
    // Due 150 ms after the turn begins. The card is edge-on at 50 ms and fully unfolded at 100 ms,
    // so the answers appear once the question can be read.
    frame_.play.after(timeToFlip + openDelay, [this] { open(); });
    frame_.play.after(timeToFlip + openDelay, std::move(onOpen));
}

Vec2 SpeedTable::handSpot(int side) const {
    return answerPoses.at(side).position + timedCardOffset;
}

void SpeedTable::showRight(int side, std::string message, int points) {
    const Vec2 position = answerPoses.at(side).position;
    const Fonts& fonts = frame_.shell.fonts;
    frame_.particles.newEmitter(position, bigBurst);
    // Both lines go into `answerGroup_` but are not among the nodes that `fadeCards` fades, so
    // they stay readable until `removeAnswers` clears the group.
    answerGroup_.addText(std::move(message), fonts.dimbo(27)).setPosition(position - rewardLineOffset);
    answerGroup_.addText(std::to_string(points), fonts.dimbo(32))
        .setPosition(position + rewardLineOffset)
        .setTint(pointsGold);
    fadeCards();
}

void SpeedTable::showWrong(int side) {
    floater_.stop();
    tumbleCard(frame_.scope, answerCard(side).node(), frame_.shell.random);
}

// Needs both answer cards to have been dealt, as `answerCard` throws for an index that is not
// there. After a wrong pick this runs at 1000 ms, when the tumbled card has been hidden for half a
// second.
void SpeedTable::fadeCards() {
    floater_.stop();
    frame_.scope.tween({questionCard_.node(), answerCard(0).node(), answerCard(1).node()},
                       fadeOut(clearTime));
}

Card SpeedTable::addBack(int slot) const {
    Card card{cardGroup_};
    card.showBack({frame_.cardBacks.front().big, backSize}, backScale);
    PilePose::of(slot, maxCardsVisibleInStack).apply(card.node());
    return card;
}

void SpeedTable::dealAnswers(const std::array<int, 2>& answers) {
    // Also takes away the reward lines of the last question, which share the group with the cards.
    removeAnswers();
    answerCards_.clear();
    for (std::size_t side = 0; side < answers.size(); ++side) {
        Card& card = answerCards_.emplace_back(answerGroup_);
        card.showFace(answers[side], answerStyle);
        answerPoses[side].apply(card.node()).hide();
    }
}

void SpeedTable::open() {
    // The floater keeps a pointer to `questionCard_`. That is a member, so its address holds when
    // `turnUp` assigns a new card to it.
    floater_.start(questionCard_, questionCard_.node().y());
    for (const Card& card : answerCards_) {
        frame_.scope.tween(card.node(), swell(1));
        card.pop(frame_.scope, answerPeak, answerRest);
    }
}

}  // namespace plumora
