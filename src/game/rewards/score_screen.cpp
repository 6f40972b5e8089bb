/*
 * Shows the result of a drill, with a separate course for each kind of result. A percentage fades
 * in and counts up one point a frame to a burst, while a mastered pile swells, lands and bursts;
 * both then lead through scheduleOvation() to music and a spoken verdict. Waits and counting
 * belong to the `play` scope and end with it, whereas the layers and fades belong to the frame's
 * longer-lived scope, which lets the closing fade still run.
 */
#include "game/rewards/score_screen.h"

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Picture roundReplay{"Images/UI/replayButton.png", {120, 120}};
constexpr Picture remoteReplay{"Images/UI/fireTVPlayButton.png", {180, 45}};
constexpr Vec2 roundReplayPosition{halfW, halfH + 108};
constexpr Vec2 remoteReplayPosition{halfW, halfH + 90};

constexpr double televisionReportDrop = 10;
constexpr Vec2 masteredReportPosition{halfW, halfH - 30};
constexpr double masteredStartScale = 0.95;
constexpr double burstScale = 1.5;

constexpr Duration settleTime = 1200ms;
constexpr Duration ovationDelay = 1600ms;
constexpr Duration verdictDelay = 2020ms;
constexpr Duration zeroVerdictDelay = 200ms;
constexpr Duration spokenNumberTime = 1000ms;
constexpr Duration victoryFadeTime = 1400ms;

}  // namespace

ScoreScreen::ScoreScreen(GameFrame& frame, const GameResult& result)
    : frame_(frame),
      shell_(frame.shell),
      buttons_(frame.addLayer(frame.scope).hide()),
      finalScoreGroup_(frame.addLayer(frame.scope).hide()) {
    frame.music.stopAll();
    addButtons();
    // The type held in the result selects the present() overload.
    std::visit([this](const auto& kind) { present(kind); }, result);
    shell_.screen.makeButtonsActiveAfter(frame.play, settleTime);
}

void ScoreScreen::goodJobSequenceClose() {
    frame_.scope.tween({buttons_, finalScoreGroup_}, fadeOut());
    shell_.buttons.hideBack();
    // The music plays on for 400 ms before its own fade starts.
    frame_.scope.after(GameMusic::victoryMusicTimer, [this] {
        shell_.sounds.fadeOut(Channel::VictoryMusic, victoryFadeTime);
        frame_.music.fadeApplause();
    });
}

void ScoreScreen::addButtons() {
    const Node replayGameButton = shell_.variant.isTelevision()
                                      ? buttons_.addImage(remoteReplay).setPosition(remoteReplayPosition)
                                      : buttons_.addImage(roundReplay).setPosition(roundReplayPosition);
    shell_.buttons.connect(replayGameButton, {ButtonName::GameReplay});
    shell_.buttons.addHome(buttons_, ButtonName::GameHome);
    frame_.scope.tween(buttons_, fadeIn());
    shell_.buttons.showBack();
}

void ScoreScreen::present(const PercentResult& result) {
    // Kept as a member because the count and the spoken score read it long after this call.
    result_ = result;
    report_.emplace(finalScoreGroup_, shell_.fonts, result, shell_.band.lastRgb());
    if (shell_.variant.isTelevision()) finalScoreGroup_.setY(televisionReportDrop);
    frame_.scope.tween(finalScoreGroup_, fadeIn());
    if (result.totalScorePercent > 0) {
        frame_.play.after(settleTime, [this] { startCount(); });
    } else {
        // Zero gets no count: countUp() steps to 1 before it compares, so it could never meet a
        // total of 0. The music starts at once and the verdict follows after 200 ms.
        frame_.music.startVictory();
        frame_.play.after(zeroVerdictDelay, [this] { playPercentageVO(); });
    }
}

void ScoreScreen::startCount() {
    // The task is kept so that countUp() can cancel it at the total.
    counting_ = frame_.play.everyFrame([this] { countUp(); });
}

void ScoreScreen::countUp() {
    report_->show(++currentScorePercent_);
    // A tick is started only when the last one has ended, as frames come faster than the clip can
    // play out.
    if (!shell_.sounds.isPlaying(Channel::CountUpTick))
        shell_.sounds.play(clips::pointsIncrementSound, Channel::CountUpTick);
    // The burst starts one frame before the count is done. For a total of 80 it comes as 79 is
    // shown; the next frame shows 80 and stops the count.
    if (currentScorePercent_ == result_.totalScorePercent - 1) finale();
    if (currentScorePercent_ == result_.totalScorePercent) counting_.cancel();
}

void ScoreScreen::finale() {
    pop(frame_.scope, report_->figures(), burstScale);
    frame_.particles.newEmitter(report_->figures().localToScreen(), smallBurst);
    shell_.sounds.play(clips::explodeSound, Channel::CountUpBurst);
    scheduleOvation([this] { playPercentageVO(); });
}

// Scores that come in tens have one clip for the whole phrase. Others are put together from the
// number and, 1000 ms later, the closing words, on a channel of their own.
void ScoreScreen::playPercentageVO() {
    if (result_.comesInTens) {
        shell_.sounds.play(clips::percentageSounds(result_.totalScorePercent), Channel::SpokenScore);
        return;
    }
    shell_.sounds.play(clips::gameNumSounds(result_.totalScorePercent), Channel::SpokenScore);
    frame_.play.after(spokenNumberTime,
                      [this] { shell_.sounds.play(clips::percentCorrectSound, Channel::ScoreWords); });
}

void ScoreScreen::present(const MasteredResult& result) {
    addMasteredReport(finalScoreGroup_, shell_.fonts, result);
    finalScoreGroup_.setPosition(masteredReportPosition).setScale(masteredStartScale);
    frame_.scope.tween(finalScoreGroup_, swell(burstScale), [this] { landReport(); });
    // Timed from the start of the swell, not from the landing.
    scheduleOvation(
        [this] { shell_.sounds.play(shell_.random.pick(clips::goodJobSoundsTwo), Channel::EndScreenVoice); });
}

// Runs when the swell has ended, and brings the report back from its enlarged scale.
void ScoreScreen::landReport() {
    frame_.particles.newEmitter(masteredReportPosition, bigBurst);
    shell_.sounds.play(clips::explodeSound, Channel::DrillBurst);
    frame_.scope.tween(finalScoreGroup_, settle());
}

// Both times count from this call, so `verdict` comes 420 ms after the music starts.
void ScoreScreen::scheduleOvation(Callback verdict) {
    frame_.play.after(ovationDelay, [this] { frame_.music.startVictory(); });
    frame_.play.after(verdictDelay, std::move(verdict));
}

}  // namespace plumora
