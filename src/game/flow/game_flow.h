#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/flow/intro.h"
#include "game/frame/game.h"
#include "game/rewards/score_screen.h"

namespace plumora {

enum class GameExit { Back, Home, Replay };

/// Runs whichever game was chosen: its instructions, its start, its keys, its score screen and its exit.
class GameFlow {
public:
    /// `returnToMenus` is called when a game that was left by back or home is gone.
    GameFlow(Shell& shell, GameFactory factory, std::function<void(GameExit)> returnToMenus);

    void begin(const GameSelection& selection);
    /// A button of the game or of its score screen: back, home or replay.
    void press(ButtonName name);
    /// The button that a key stands for on the score screen.
    std::optional<ButtonName> buttonForKey(Key key) const;

private:
    struct Running {
        Running(GameFlow& flow, bool isReplay)
            : frame(flow.shell_, flow.selection_, flow.carryover_, flow.particles_, isReplay) {}

        GameFrame frame;
        std::unique_ptr<Game> game;
        std::unique_ptr<ScoreScreen> scoreScreen;
    };

    bool finalScoreScreen() const { return running_ && running_->scoreScreen; }
    /// The child has pressed a way out, in play or on the score screen.
    void leave(GameExit gameButtonPressed);
    void startGameTimer(bool isReplay);
    void keyPressed(Key key);
    void closeGameScreen(GameExit exit);
    void prepareMenus();
    void tearDown(GameExit exit);

    Shell& shell_;
    GameFactory factory_;
    std::function<void(GameExit)> returnToMenus_;
    Scope scope_;
    Intro intro_;
    Particles particles_;
    Carryover carryover_;
    GameSelection selection_;
    std::unique_ptr<Running> running_;
};

}  // namespace plumora
