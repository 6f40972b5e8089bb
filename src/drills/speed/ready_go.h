#pragma once

#include "game/frame/game_frame.h"

namespace plumora {

/// "Ready?" and "Go!" on a dark band, before the speed challenge.
class ReadyGo {
public:
    ReadyGo(GameFrame& frame, Callback onGo) : frame_(frame), onGo_(std::move(onGo)) {}

    void sayReady();

private:
    void sayGo();
    void close(const Node& word);
    Node showWord(Picture word);

    GameFrame& frame_;
    Callback onGo_;
    Node layer_;
    Node readyGoBG_;
};

}  // namespace plumora
