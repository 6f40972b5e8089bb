#pragma once

#include <thread>
#include <vector>

#include "bench/report.h"
#include "platform/host/window.h"
#include "platform/render/renderer.h"
#include "support/player/player.h"

namespace plumora {

/// Shows a player's game in a real window, as the window host would, but without waiting for the clock.
class Monitor {
public:
    explicit Monitor(Player& player, int ticksPerFrame = 1, RenderPath path = RenderPath::Auto)
        : platform_(player.host().platform()),
          window_(withPath(player.options().platform, path)),
          ticksPerFrame_(ticksPerFrame) {
        draw(Pace::Still);
        scope_.everyFrame([this] { endTick(); });
    }

    /// Times each further tick into `durationsMs`: its input, logic, sound, drawing and showing.
    void timeTicks(std::vector<double>& durationsMs) {
        durationsMs_ = &durationsMs;
        tick_ = {};
    }

    /// While it is off, nothing is drawn, as if the window were hidden.
    void setDrawing(bool drawing) { drawing_ = drawing; }

private:
    static PlatformConfig withPath(PlatformConfig config, RenderPath path) {
        config.renderPath = path;
        return config;
    }

    void draw(Pace pace) {
        renderer_.draw({&platform_.stage}, pace);
        if (!renderer_.changes().empty() && !window_.present(renderer_.changes())) renderer_.redrawAll();
    }

    void endTick() {
        const bool frameDue = ++ticks_ % ticksPerFrame_ == 0;
        if (drawing_ && frameDue && (platform_.stage.takeChanged() || !renderer_.complete()))
            draw(Pace::Live);
        if (!durationsMs_) return;
        durationsMs_->push_back(tick_.elapsedMs());
        // Work in the background gets the time that it would have in the game.
        if (!renderer_.complete()) std::this_thread::sleep_until(tick_.start() + tickLength);
        tick_ = {};
    }

    Platform& platform_;
    Window window_;
    Renderer renderer_{window_.renderer(), dynamic_cast<AssetLibrary&>(platform_.assets), platform_.screen};
    int ticksPerFrame_;
    int ticks_ = 0;
    bool drawing_ = true;
    Stopwatch tick_;
    std::vector<double>* durationsMs_ = nullptr;
    Scope scope_{platform_.timeline};
};

}  // namespace plumora
