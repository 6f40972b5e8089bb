/*
 * Carries out the judgement of picked pairs. Each pick whose motion has ended calls
 * CheckForMatch(), which lets settle() judge the oldest pair. A match hops, bursts and is counted,
 * and the last one reports the level as won. A mismatch turns back in memory mode and otherwise
 * sinks to rest, and after either outcome the hand or the input returns unless the level is over.
 */
#include "game/matching/pair_check.h"

#include "game/cards/card_motions.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration handDelay = 100ms;

}  // namespace

MatchCard* PairCheck::lonePick() const {
    // The qualified name is needed, as the member function hides the free one. An even number of
    // waiting picks gives null.
    const std::optional<int> index = plumora::lonePick(board_.state);
    return index ? &board_.cards[*index] : nullptr;
}

void PairCheck::CheckForMatch() {
    const Judgement judgement = settle(board_.state);
    // A first pick that comes to rest alone ends here, and hints stay off. If its partner was
    // picked meanwhile, the result is Waiting, and the partner's own call brings the judgement.
    if (judgement.kind == Judgement::Kind::None) return;
    hints_.rearmSoon();
    if (judgement.kind == Judgement::Kind::Waiting) return;
    MatchCard& first = board_.cards[judgement.first];
    MatchCard& second = board_.cards[judgement.second];
    if (judgement.kind == Judgement::Kind::Match) {
        cardWinHop(first, second);
    } else {
        rejectPair(first, second);
    }
}

void PairCheck::cardWinHop(MatchCard& first, MatchCard& second) {
    frame_.shell.sounds.play(clips::cardHopSound, Channel::PairHop);
    frame_.shell.screen.hold(frame_.play);
    hopCard(board_.motions, first.node());
    // Only the second hop carries the callback, so the pair bursts once. The level may have been
    // won or left during the hop, and then nothing more is counted.
    hopCard(board_.motions, second.node(), [this, &first, &second] {
        if (board_.rules.isOpen()) burstPair(first, second);
    });
}

void PairCheck::burstPair(const MatchCard& first, const MatchCard& second) {
    frame_.shell.sounds.play(clips::explodeSound, Channel::PairBurst);
    for (const Node& card : {first.node(), second.node()}) {
        frame_.particles.newEmitter(card.localToScreen(), bigBurst);
        card.hide();
    }
    // On a board of 10 cards the fifth pair is the last. The input is not opened in that case,
    // since levelWon() holds it.
    if (countFound(board_.state)) {
        onLastPair_();
    } else if (frame_.shell.variant.isCursorBuild()) {
        cursor_.showCursorAfter(handDelay);
    } else {
        frame_.shell.screen.makeButtonsActive();
    }
}

void PairCheck::rejectPair(MatchCard& first, MatchCard& second) {
    // Pair ids 2 and 4 give 400 ms, by the larger id. The value is also kept in the carryover,
    // where Picking::lower() uses it as the wait before judging.
    const Duration showCardsDelay = wrongPairTime(board_.stateOf(first), board_.stateOf(second));
    frame_.carryover.showCardsDelay = showCardsDelay;
    const bool turnsBack = frame_.selection.gameplayMode == PlayMode::Memory;
    for (MatchCard* card : {&first, &second}) {
        if (turnsBack) {
            // settle() has already made both cards free again. The flag keeps them from being
            // picked or turned while they wait to turn back.
            board_.stateOf(*card).flipping = true;
            board_.motions.after(showCardsDelay, [this, card] { ShowBack(*card); });
        } else {
            card->card.removeShadow();
            board_.motions.tween(card->node(), settle());
        }
    }
    // A 400 ms wrong pair brings the hand back after 500 ms in memory mode; in show-me mode it
    // takes 100 ms.
    cursor_.showCursorAfter((turnsBack ? showCardsDelay : Duration{}) + handDelay);
}

void PairCheck::ShowBack(MatchCard& card) {
    // The swap halfway clears `flipping`, so `armed` has to keep the card from being picked until
    // the turn ends.
    board_.stateOf(card).armed = false;
    board_.motions.tween(card.node(), {.yScale = 1, .time = timeToFlip});
    turnCard(
        board_.motions, card.node(), [this, &card] { board_.swapCardImage(card, Side::Back); },
        [this, &card] { board_.stateOf(card).armed = true; });
}

}  // namespace plumora
