#pragma once

#include <functional>
#include <memory>

#include "game/frame/game_frame.h"

namespace plumora {

/// One of the five games, from its start to its teardown.
class Game {
public:
    virtual ~Game() = default;

    virtual void start() = 0;
    /// Every frame while the game's clock runs.
    virtual void tick() {}
    /// An arrow key on a cursor build, while the input lock is open.
    virtual void trackCursor(Direction direction) = 0;
    /// Likewise, a key that picks what the hand points at.
    virtual void pickTarget() = 0;
    /// Play is over: get off the screen within a second. All that is left is then removed.
    virtual void leave() = 0;
};

/// The two lines that are shown and spoken before a game.
struct Instructions {
    Picture lineOne;
    Picture lineTwo;
    Clip voice;
    Duration startMessageTime{};  ///< From the first line to the voice.
    Duration secondLineTime = 1300ms;
    Duration messageTime = 1800ms;  ///< From the second line until both fade.
    double lineOneY = halfH - 39;
};

struct GameType {
    Instructions instructions;
    std::unique_ptr<Game> (*make)(GameFrame& frame);
};

template <class ConcreteGame>
std::unique_ptr<Game> makeGame(GameFrame& frame) {
    return std::make_unique<ConcreteGame>(frame);
}

using GameFactory = std::function<const GameType&(GameKind)>;

}  // namespace plumora
