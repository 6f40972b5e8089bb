/*
 * Builds the buttons and the counter hidden, fades them in together, and updates them as cards are
 * mastered. Presses go straight to the caller's function. The caller moves the cards and reports
 * back how many are left, and from that number the count and the buttons still needed are worked
 * out.
 */
#include "drills/practice/practice_controls.h"

#include "drills/score_box.h"
#include "shell/motions.h"
#include "shell/pictures.h"

namespace plumora {
namespace {

constexpr double arrowMargin = 80;
constexpr double arrowY = halfH - 18;
constexpr Vec2 pracLROffset{20, 25};

constexpr Picture masteredPicture{"Images/masteredButton.png", {124, 44}};
constexpr Picture masteredGoldPicture{"Images/masteredButtonGold.png", {124, 44}};
constexpr Vec2 masteredPosition{halfW, halfH + 130};
constexpr Vec2 pracMasteredOffset{55, 18};

constexpr Vec2 counterCornerOffset{-50, 20};
constexpr double counterBoxScale = 0.8;
constexpr Color counterGold{255, 200, 0};

constexpr double counterPeakScale = 1.2;
constexpr double flashPeakScale = 1.3;
constexpr Tween flashFade{.alpha = 0, .time = 250ms, .delay = 300ms};
// One millisecond after flashFade ends, at 300 + 250 = 550 ms.
constexpr Duration flashTime = 551ms;

}  // namespace

PracticeControls::PracticeControls(Scope& play, Scope& scope, const Fonts& fonts, const Metrics& metrics,
                                   const Node& parent, int numCardsInStack,
                                   const std::function<void(PracticeItem)>& onPress)
    : scope_(scope), numCardsInStack_(numCardsInStack) {
    // The button's closure holds its own copy of onPress, so the caller's function need not
    // outlive the constructor.
    const auto add = [&](Picture picture, Vec2 position, PracticeItem item) {
        Node button = parent.addImage(picture).setPosition(position).hide();
        play.onPress(button, [onPress, item] { onPress(item); });
        return button;
    };
    rightGameButton_ =
        add(playArrowPicture, {metrics.screenEdgeX - arrowMargin, arrowY}, PracticeItem::Right);
    // The same arrow picture, mirrored by a negative horizontal scale.
    leftGameButton_ = add(playArrowPicture, {metrics.screenOriginX + arrowMargin, arrowY}, PracticeItem::Left)
                          .setScale({-1, 1});
    correctGameButton_ = add(masteredPicture, masteredPosition, PracticeItem::Correct);
    // Lies at the same place as the plain button and takes no presses of its own.
    correctGameGoldButton_ = parent.addImage(masteredGoldPicture).setPosition(masteredPosition).hide();

    timerGroup_ = parent.addGroup().setPosition(metrics.safeTopRight + counterCornerOffset).hide();
    timerGroup_.addImage(scoreBoxPicture).setScale(counterBoxScale);
    timerText_ = timerGroup_.addText("", fonts.dimbo(27)).setY(figuresDrop);
    writeCount(0);
}

void PracticeControls::fadeInAll() const {
    scope_.tween({rightGameButton_, leftGameButton_, correctGameButton_, timerGroup_}, fadeIn());
}

// `unmastered` is the number left after the card is taken off: with 10 cards, 9 writes "1 of 10".
// The tests are for exactly 1 and 0, so call this once per card. A single card can't be leafed
// through, so the arrows go first, and the mastered button follows with the last card.
void PracticeControls::showMastered(int unmastered) {
    writeCount(numCardsInStack_ - unmastered);
    if (unmastered == 1) scope_.tween({rightGameButton_, leftGameButton_}, fadeOut());
    if (unmastered == 0) scope_.tween(correctGameButton_, fadeOut());
    flash();
}

void PracticeControls::fadeOutCounter() const {
    scope_.tween(timerGroup_, fadeOut());
}

// The arrows are asked for their position, which depends on the screen's edges, while the mastered
// button stays at a fixed place.
Vec2 PracticeControls::handSpot(PracticeItem button) const {
    if (button == PracticeItem::Correct) return masteredPosition + pracMasteredOffset;
    return (button == PracticeItem::Left ? leftGameButton_ : rightGameButton_).position() + pracLROffset;
}

void PracticeControls::writeCount(int currentTimerCard) const {
    timerText_.setText(std::to_string(currentTimerCard) + " of " + std::to_string(numCardsInStack_));
}

void PracticeControls::flash() {
    pop(scope_, timerGroup_, counterPeakScale);
    // Set back to a speck first, since the flash before has left it grown and faded out.
    pop(scope_, correctGameGoldButton_.setScale(speckScale), flashPeakScale);
    scope_.tween(correctGameGoldButton_, flashFade);
    // The text turns gold when popTime has passed and white again at 551 ms. Both callbacks hold
    // `this`, so the object must stay in place for as long as scope_ may run them.
    scope_.after(popTime, [this] { timerText_.setTint(counterGold); });
    scope_.after(flashTime, [this] { timerText_.setTint(colors::white); });
}

}  // namespace plumora
