#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "support/player/player.h"

namespace plumora {

/// Writes down what a child's play shows and sounds like, step by step, as lines of text. The same seed on
/// two builds of the game gives the same lines unless something that a player meets has changed.
class Trace {
public:
    Trace(Player& player, std::ostream& out) : player_(player), out_(out) {}

    /// After each move or pause, before anything that was heard is forgotten.
    void step();
    void launched();
    void broke(std::string_view complaint);

private:
    void writeLog();
    void writeScene();
    void writeSounding();

    Player& player_;
    std::ostream& out_;
    int steps_ = 0;
    int launches_ = 1;
    std::string sights_;    ///< What was last written of the scene.
    std::string sounding_;  ///< And of the channels that sound.
};

}  // namespace plumora
