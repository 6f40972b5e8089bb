/*
 * Takes a pick from a touch or the cursor through its motions to the judgement. A face-down card
 * goes through turnOver(), popFace() and holdUp(); one that is already shown goes through lift()
 * and lower(). Both paths must end in exactly one CheckForMatch() per accepted pick, because
 * settle() counts those calls to know when both cards of a pair have come to rest.
 */
#include "game/matching/picking.h"

#include "shell/motions.h"

namespace plumora {

Picking::Picking(GameFrame& frame, Board& board, Hints& hints, BoardCursor& cursor, PairCheck& pairCheck)
    : frame_(frame),
      board_(board),
      hints_(hints),
      cursor_(cursor),
      pairCheck_(pairCheck),
      floater_(board.rules) {
    // The handlers keep references to the cards, so the board must be fully dealt before this and
    // its vector left unchanged afterwards.
    for (MatchCard& card : board.cards)
        board.rules.onPress(card.card.touchArea(), [this, &card] { MatchingTap(card); });
}

void Picking::MatchingTap(MatchCard& card) {
    // Read before pick() adds this card, which would change the answer. Null means that this pick
    // is the first of its pair.
    const MatchCard* partner = pairCheck_.lonePick();
    // A refused pick ends here, before it can lock the input, disarm the hints or make a sound.
    if (!pick(board_.state, card.index)) return;
    if (frame_.shell.variant.isCursorBuild()) frame_.lockForStep();
    board_.finishSlide();
    hints_.disarm(card);
    if (partner) settlePartner(*partner);

    const bool showsFace = board_.stateOf(card).side == Side::Face;
    // A face-down card gets its shadow later, when turnOver() has swapped in the face.
    if (showsFace) card.card.addShadow();
    card.node().toFront();
    // Even during a peek a card can lie face down, when it has just been turned back as half of a wrong pair.
    if (board_.showAllCards && showsFace) {
        lift(card, partner == nullptr);
    } else {
        turnOver(card, partner == nullptr);
    }
    frame_.shell.sounds.play(clips::flipSound, Channel::CardTurn);
}

void Picking::settlePartner(const MatchCard& partner) {
    // The floater stops first, leaving the tween to bring the partner back to its rest pose.
    floater_.stop();
    board_.motions.tween(partner.node(),
                         {.y = partner.initY, .rotation = partner.initRotation, .time = 2 * timeToFlip});
}

void Picking::turnOver(MatchCard& card, bool isFirst) {
    const auto showFace = [this, &card] {
        board_.swapCardImage(card, Side::Face);
        card.card.addShadow();
    };
    turnCard(board_.motions, card.node(), showFace, [this, &card, isFirst] { popFace(card, isFirst); });
}

void Picking::popFace(MatchCard& card, bool isFirst) {
    frame_.speech.speakPick(board_.stateOf(card).name);
    board_.motions.tween(card.node().setScale(poppedScale),
                         {.scale = 1, .time = popTime, .ease = Ease::InExpo},
                         [this, &card, isFirst] { holdUp(card, isFirst); });
}

void Picking::holdUp(MatchCard& card, bool isFirst) {
    // Only a first pick brings the hand back from here. After a second, the result of the pair
    // does so.
    if (isFirst) cursor_.showCursorAfter(popTime + handReturnDelay);
    board_.motions.tween(card.node(), settle(liftedScale), [this, &card] {
        // Judging comes first: a mismatch has then left the queue of picks, and its card does not
        // start to float.
        pairCheck_.CheckForMatch();
        floatIfAlone(card);
    });
}

void Picking::lift(MatchCard& card, bool isFirst) {
    frame_.speech.speakPick(board_.stateOf(card).name);
    if (isFirst) cursor_.showCursorAfter(handReturnDelay);
    board_.motions.tween(card.node(), swell(poppedScale), [this, &card] { lower(card); });
}

void Picking::lower(MatchCard& card) {
    floatIfAlone(card);
    board_.motions.tween(card.node(), settle(liftedScale));
    // The face was up all along, so the judgement waits as long as the latest wrong pair was
    // shown. The card can float meanwhile.
    board_.motions.after(frame_.carryover.showCardsDelay, [this] { pairCheck_.CheckForMatch(); });
}

void Picking::floatIfAlone(MatchCard& card) {
    // By the time its motion ends, the card may have a partner or have been judged. It floats only
    // while it is still the lone pick.
    if (pairCheck_.lonePick() == &card) floater_.start(card.card, card.initY);
}

}  // namespace plumora
