#pragma once

#include <cstdint>

#include "platform/input/input_sink.h"
#include "platform/platform.h"
#include "platform/render/asset_library.h"
#include "platform/render/renderer.h"

namespace plumora {

/// The outside world as one kind of host offers it.
struct Surroundings {
    PixelSize pixels;
    Mixer::Output sound = Mixer::Output::Loopback;
    Links::Opener openLink;
    std::uint64_t seed = 0;
    WallClock wallClock;
};

/// All that the hosts have in common: the services, the order of a tick, and who gets the input.
class Services final : public InputSink {
public:
    Services(const PlatformConfig& config, Surroundings surroundings);

    Platform& platform() { return platform_; }
    Journal& journal() { return journal_; }
    AssetLibrary& assets() { return assets_; }

    /// Runs up to and including the next tick.
    void tick();
    /// Runs what falls due by `time`, which is no later than the next tick.
    void advanceTo(Duration time);

    // An open alert takes the input instead of the game.
    void touch(const TouchEvent& event) override;
    void key(KeyEvent event) override;
    void axis(const AxisEvent& event) override;

    /// Whether the screen looks different than at the last call.
    bool takeChanged();
    void draw(Renderer& renderer, Pace pace);

private:
    Journal journal_;
    Device device_;
    Screen screen_;
    Files files_;
    AssetLibrary assets_;
    Stage stage_;
    Timeline timeline_;
    Input input_;
    Mixer mixer_;
    Http http_;
    Alerts alerts_;
    Links links_;
    Random random_;
    Platform platform_{device_, screen_, files_, timeline_, assets_, stage_,
                       input_,  mixer_,  http_,  alerts_,   links_,  random_};

    enum class TouchOwner { Nobody, Game, Alert };
    TouchOwner touchOwner_ = TouchOwner::Nobody;
};

}  // namespace plumora
