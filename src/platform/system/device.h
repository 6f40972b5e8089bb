#pragma once

#include <string>

namespace plumora {

enum class OperatingSystem { Android, IOS, Windows, MacOS, Other };

/// The device that the game believes it runs on. A desktop can stand in for any.
struct Device {
    std::string platformName = "Linux";
    std::string model = "Desktop";
    bool simulator = false;
    bool muted = false;  ///< The position of the mute switch.

    /// By platform name: "Android"; "iOS" or "iPhone OS"; "Windows" or "Win"; "macOS" or "Mac OS X".
    OperatingSystem system() const;
};

}  // namespace plumora
