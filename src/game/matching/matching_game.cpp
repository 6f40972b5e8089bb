/*
 * Runs the game as a cycle of levels. AddCards() builds a level and arms it after a delay, and the
 * last pair calls levelWon(). The first three wins lead through a small reward to the next deal;
 * the fourth leads through the celebration and a praise message to a new cycle. Between levels
 * `level_` is empty, so the clock and the input must rest then.
 */
#include "game/matching/matching_game.h"

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr int levelsPerCelebration = 4;

constexpr Duration boardClearDelay = 50ms;
constexpr Duration nextLevelDelay = boardClearDelay + 900ms;

constexpr Picture praisePicture{"Images/UI/youreDoingGreat.png", {378, 50}};
constexpr Duration praiseTime = 3550ms;

}  // namespace

MatchingGame::MatchingGame(GameFrame& frame)
    : frame_(frame), shell_(frame.shell), levelOrder_(frame.selection, frame.shell.random) {}

void MatchingGame::start() {
    frame_.music.startLayers();
    AddCards();
    // In memory mode the peek button has this corner.
    if (frame_.selection.gameplayMode == PlayMode::ShowMe) {
        homeGameButton_ =
            shell_.buttons.addRoundHome(frame_.addLayer(frame_.scope), ButtonName::GameHome).hide();
        frame_.scope.tween(homeGameButton_, fadeIn());
    }
}

void MatchingGame::leave() {
    // Between a small reward and the next deal there is no level.
    if (level_) {
        level_->board.slideOut();
        level_->hints.fadeOutButton();
    }
    frame_.scope.tween(homeGameButton_, fadeOut());
}

void MatchingGame::AddCards() {
    // The index advances before use: with three backs the levels get 1, 2, 0, 1. The list must not
    // be empty, or the remainder would divide by zero.
    currentBack_ = (currentBack_ + 1) % static_cast<int>(frame_.cardBacks.size());
    const CardBack& back = frame_.cardBacks.at(currentBack_);
    shell_.band.morphTo(back.themeColor);
    level_ = std::make_unique<Level>(frame_, levelOrder_.next(), back, [this] { levelWon(); });
    frame_.startClock();
    shell_.buttons.showBack();
    level_->board.rules.after(armingDelay, [this] { armLevel(); });
}

void MatchingGame::armLevel() {
    // Until this runs canBePicked() refuses the cards, except those that a turn in memory mode has
    // armed already.
    for (CardState& card : level_->board.state.cards) card.armed = true;
    frame_.unlockOnArming(level_->board.rules);
}

void MatchingGame::levelWon() {
    // An earlier pair whose hop overlapped this one has opened the lock again.
    shell_.screen.hold(frame_.play);
    // Pair hops run on the board's `motions` and may end after this. They check that the rules are
    // open before they burst.
    level_->board.rules.close();
    // tick() uses `level_` without a check, so the clock has to stand still before the level is
    // removed.
    frame_.stopClock();
    frame_.speech.breakOffAll();
    level_->hints.fadeOutButton();

    // The count rises first, so the layers raised are 1 to 4, and the fourth win falls through to
    // the celebration.
    frame_.music.raiseLayer(++reward_);
    if (reward_ < levelsPerCelebration) {
        giveSmallReward();
        return;
    }
    reward_ = 0;
    shell_.sounds.play(clips::crowdAmazedSound, Channel::LevelCheer);
    celebration_ = std::make_unique<Celebration>(frame_, [this] { showPraise(); });
}

void MatchingGame::giveSmallReward() {
    shell_.sounds.play(clips::shortClapSound, Channel::LevelCheer);
    frame_.praise(Channel::LevelPraise);
    shell_.buttons.hideBack();
    // The level cannot go at once, because this call comes from a callback that its own PairCheck
    // holds. It goes after 50 ms, and the next deal follows at 950 ms, both counted from here.
    frame_.play.after(boardClearDelay, [this] { level_.reset(); });
    frame_.play.after(nextLevelDelay, [this] { AddCards(); });
}

void MatchingGame::showPraise() {
    // This call comes from the celebration and not from the level, so the level can be dropped
    // directly.
    level_.reset();
    frame_.music.stopAll();
    shell_.sounds.play(clips::youreDoingGreatSound, Channel::EndScreenVoice);
    frame_.music.startVictory();
    const Node praise = frame_.scope.own(shell_.layers.stage.addImage(praisePicture));
    frame_.scope.tween(praise.setPosition(rewardMessagePosition).hide(), fadeIn());
    frame_.play.after(praiseTime, [this, praise] { closePraise(praise); });
}

void MatchingGame::closePraise(const Node& praise) {
    frame_.scope.tween(praise, fadeOut(), [praise] { praise.remove(); });
    // This wait starts together with the fade-out, not after it.
    frame_.play.after(GameMusic::victoryMusicTimer, [this] { startNextCycle(); });
}

void MatchingGame::startNextCycle() {
    shell_.sounds.stop(Channel::VictoryMusic);
    frame_.music.fadeApplause();
    frame_.music.startLayers();
    AddCards();
}

}  // namespace plumora
