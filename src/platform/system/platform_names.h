#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/system/device.h"

namespace plumora {

/// The platform names that a device may report, with the system that each stands for.
inline constexpr std::array<std::pair<std::string_view, OperatingSystem>, 8> platformNames{{
    {"Linux", OperatingSystem::Other},
    {"Android", OperatingSystem::Android},
    {"iOS", OperatingSystem::IOS},
    {"iPhone OS", OperatingSystem::IOS},
    {"Windows", OperatingSystem::Windows},
    {"Win", OperatingSystem::Windows},
    {"macOS", OperatingSystem::MacOS},
    {"Mac OS X", OperatingSystem::MacOS},
}};

}  // namespace plumora
