#pragma once

#include <filesystem>
#include <optional>

#include "platform/audio/mixer.h"
#include "platform/core/random.h"
#include "platform/display/assets.h"
#include "platform/display/screen.h"
#include "platform/display/stage.h"
#include "platform/input/events.h"
#include "platform/net/http.h"
#include "platform/system/alerts.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/links.h"
#include "platform/time/timeline.h"

namespace plumora {

/// How a window is drawn: on the CPU into the window's own pixels, or by the graphics driver.
enum class RenderPath {
    Auto,  ///< The driver, unless it draws on the CPU, which costs far more than the software renderer.
    Software,
    Accelerated,
};

/// What a host is set up with.
struct PlatformConfig {
    std::string title;
    PixelSize size;
    bool fullscreen = false;
    RenderPath renderPath = RenderPath::Auto;
    ContentConfig content;
    Device device;
    std::filesystem::path resources;
    std::filesystem::path documents;
    std::filesystem::path caFile;
};

/// The services that a game is built on. A host owns them and outlives the game.
struct Platform {
    const Device& device;
    const Screen& screen;
    const Files& files;
    Timeline& timeline;
    Assets& assets;
    Stage& stage;
    Input& input;
    Mixer& mixer;
    Http& http;
    Alerts& alerts;
    Links& links;
    Random& random;

    /// Asks for the position of the mute switch. The answer comes as an event of its own.
    Task queryMuteSwitch(Scope& owner, const std::function<void(bool muted)>& answer) const {
        return owner.after(tickLength, [answer, muted = device.muted] { answer(muted); });
    }
};

}  // namespace plumora
