#pragma once

#include "shell/sound/sound_bank.h"

namespace plumora {

/// One piece in four layers. All four always loop together, in step; success only turns them up.
class GameMusic {
public:
    /// How long the victory music plays on when its screen closes.
    static constexpr Duration victoryMusicTimer = 400ms;

    explicit GameMusic(SoundBank& sounds) : sounds_(sounds) {}

    /// From the top, with the drums alone to be heard.
    void startLayers();
    /// Brings in the bass for 1, the triangle for 2 and the instrument for 3; there is no more to earn after.
    void raiseLayer(int successes);
    void fadeLayers(Duration time);
    /// The drums play on.
    void fadeEarnedLayers(Duration time);
    void stopLayers();

    /// Silences all music for an end screen.
    void stopAll();
    /// The tune of the end screens, with applause.
    void startVictory();
    void fadeApplause();

private:
    SoundBank& sounds_;
};

}  // namespace plumora
