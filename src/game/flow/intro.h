#pragma once

#include "game/frame/game.h"

namespace plumora {

/// Shows and speaks a game's instructions. Nothing can interrupt it: input is locked throughout.
class Intro {
public:
    Intro(Timeline& timeline, Node stage, SoundBank& sounds)
        : scope_(timeline), stage_(std::move(stage)), sounds_(sounds) {}

    void gameStartAnim1(const Instructions& instructions, Callback onEnd);

private:
    void gameStartAnim2();
    void startGame();
    void showLine(Picture line, double y);

    Scope scope_;
    Node stage_;
    SoundBank& sounds_;
    Instructions instructions_;
    Callback onEnd_;
    Node lines_;
};

}  // namespace plumora
