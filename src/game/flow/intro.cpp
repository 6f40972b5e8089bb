/*
 * Runs the instructions as a chain of timed steps in one scope, two lines and a voice, and then
 * calls `onEnd`.
 */
#include "game/flow/intro.h"

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr double lineTwoY = halfH + 14;
constexpr Duration lineFadeInTime = 1200ms;
constexpr Duration linesFadeOutTime = 500ms;

}  // namespace

void Intro::gameStartAnim1(const Instructions& instructions, Callback onEnd) {
    // Kept as a copy, because the timed steps read it after this call has returned.
    instructions_ = instructions;
    onEnd_ = std::move(onEnd);
    lines_ = scope_.own(stage_.addGroup());
    showLine(instructions.lineOne, instructions.lineOneY);
    scope_.after(instructions.startMessageTime,
                 [this] { sounds_.play(instructions_.voice, Channel::Instructions); });
    scope_.after(instructions.secondLineTime, [this] { gameStartAnim2(); });
}

void Intro::gameStartAnim2() {
    showLine(instructions_.lineTwo, lineTwoY);
    sounds_.stop(Channel::MenuMusic);
    // With the default times the fade starts at 1300 + 1800 = 3100 ms and the game at 3600 ms.
    scope_.after(instructions_.messageTime, [this] { startGame(); });
}

void Intro::startGame() {
    scope_.tween(lines_, fadeOut(linesFadeOutTime), [this] {
        // Cleared before the callback, so that the game starts without the intro's lines.
        scope_.clear();
        onEnd_();
    });
}

void Intro::showLine(Picture line, double y) {
    scope_.tween(lines_.addImage(line).setPosition({halfW, y}).hide(), fadeIn(lineFadeInTime));
}

}  // namespace plumora
