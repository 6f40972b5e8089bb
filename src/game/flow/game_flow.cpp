/*
 * Takes a game from its instructions to its exit, or back to its start on a replay. `begin` plays
 * the intro, which ends by building a `Running` with a new frame and game; a result adds the score
 * screen to it. An exit goes in stages: play closes, the score screen slides off if there is one,
 * the game leaves, and `exitTime` later `Running` is destroyed. The timers between the stages sit
 * in the flow's own scope, because the frame's scopes end with `Running`. Carryover and particles
 * belong to the flow and so outlast a single game.
 */
#include "game/flow/game_flow.h"

#include <array>

#include "shell/motions.h"

namespace plumora {
namespace {

// Matches the second that `Game::leave` has to get off the screen; the earned music layers fade
// over the same time.
constexpr Duration exitTime = 1000ms;

/// Where a long sentence or a drum roll may still be running when the child leaves.
constexpr std::array lingeringChannels{Channel::Instructions, Channel::QuizTimeUpVoice, Channel::SpokenScore};

}  // namespace

GameFlow::GameFlow(Shell& shell, GameFactory factory, std::function<void(GameExit)> returnToMenus)
    : shell_(shell),
      factory_(std::move(factory)),
      returnToMenus_(std::move(returnToMenus)),
      scope_(shell.timeline),
      intro_(shell.timeline, shell.layers.stage, shell.sounds),
      particles_(shell.timeline, shell.layers.explosions, shell.random) {}

void GameFlow::begin(const GameSelection& selection) {
    selection_ = selection;
    intro_.gameStartAnim1(factory_(selection.gameplayName).instructions, [this] { startGameTimer(false); });
}

// Needs a running game, as `leave` reads `running_` at once.
void GameFlow::press(ButtonName name) {
    switch (name) {
        case ButtonName::Back: leave(GameExit::Back); break;
        case ButtonName::GameHome: leave(GameExit::Home); break;
        case ButtonName::GameReplay: leave(GameExit::Replay); break;
        default: return;
    }
    shell_.sounds.playClick();
}

std::optional<ButtonName> GameFlow::buttonForKey(Key key) const {
    if (!finalScoreScreen()) return std::nullopt;
    if (key == Key::Menu) return ButtonName::GameHome;
    if (key == Key::MediaPlayPause) return ButtonName::GameReplay;
    return std::nullopt;
}

void GameFlow::leave(GameExit gameButtonPressed) {
    shell_.screen.hold(scope_);
    // Drops whatever could still open the lock or begin another step during the exit.
    running_->frame.play.close();
    if (running_->scoreScreen) {
        running_->scoreScreen->goodJobSequenceClose();
        scope_.after(slideTime, [this, gameButtonPressed] { closeGameScreen(gameButtonPressed); });
    } else {
        closeGameScreen(gameButtonPressed);
    }
}

void GameFlow::startGameTimer(bool isReplay) {
    running_ = std::make_unique<Running>(*this, isReplay);
    GameFrame& frame = running_->frame;
    running_->game = factory_(selection_.gameplayName).make(frame);

    // Listening comes before `start`, so nothing that the game emits there is lost.
    frame.play.listen(frame.clockTicked, [this] { running_->game->tick(); });
    frame.play.listen(frame.finished, [this](const GameResult& result) {
        running_->scoreScreen = std::make_unique<ScoreScreen>(running_->frame, result);
    });
    if (shell_.variant.isCursorBuild())
        frame.play.listen(shell_.keys.pressed, [this](Key key) { keyPressed(key); });
    running_->game->start();
}

void GameFlow::keyPressed(Key key) {
    if (!shell_.screen.buttonsActive()) return;
    if (const auto direction = directionOf(key)) {
        running_->game->trackCursor(*direction);
    } else if (isPickKey(key)) {
        running_->game->pickTarget();
    }
}

void GameFlow::closeGameScreen(GameExit exit) {
    if (exit != GameExit::Replay) prepareMenus();
    shell_.buttons.hideBack();
    // The order matters: each comes in front of the one before, so the explosions end on top.
    shell_.band.toFront();
    shell_.buttons.raiseBack();
    shell_.layers.explosions.toFront();
    running_->game->leave();
    scope_.after(exitTime, [this, exit] { tearDown(exit); });
}

void GameFlow::prepareMenus() {
    for (const Channel channel : lingeringChannels) shell_.sounds.stop(channel);
    running_->frame.music.fadeEarnedLayers(exitTime);
    shell_.band.moveTop();
    shell_.band.morphTo(colors::menu);
}

void GameFlow::tearDown(GameExit exit) {
    running_->frame.music.stopLayers();
    // Destroys the score screen, then the game, and last the frame that both were built with.
    running_.reset();
    if (exit == GameExit::Replay) {
        // `selection_` still holds the same choice, and the intro is skipped.
        startGameTimer(true);
    } else {
        shell_.sounds.startMenuMusic(shell_.sounds.isOn(SoundKind::Music));
        returnToMenus_(exit);
    }
}

}  // namespace plumora
