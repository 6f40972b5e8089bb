#pragma once

#include "platform/time/scope.h"
#include "shell/sound/sound_bank.h"

namespace plumora {

/// "Ready?" and "Go!" on a dark band, before the speed challenge.
class ReadyGo {
public:
    /// The words follow each other while `play` lasts; the band and its fades last until `scope` ends. The
    /// band is laid on `stage` only when "Ready?" is said, so that it covers whatever is there by then.
    ReadyGo(Scope& play, Scope& scope, const Node& stage, SoundBank& sounds, Callback onGo)
        : play_(play), scope_(scope), stage_(stage), sounds_(sounds), onGo_(std::move(onGo)) {}

    void sayReady();

private:
    void sayGo();
    void close(const Node& word);
    Node showWord(Picture word);

    Scope& play_;
    Scope& scope_;
    const Node& stage_;
    SoundBank& sounds_;
    Callback onGo_;
    Node layer_;
    Node readyGoBG_;
};

}  // namespace plumora
