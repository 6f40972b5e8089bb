/*
 * Looks the platform name up in a table of known names; one that is not there gives
 * `OperatingSystem::Other`.
 */
#include "platform/system/device.h"

#include <algorithm>

#include "platform/system/platform_names.h"

namespace plumora {

OperatingSystem Device::system() const {
    const auto* known =
        std::ranges::find(platformNames, platformName, [](const auto& entry) { return entry.first; });
    return known != platformNames.end() ? known->second : OperatingSystem::Other;
}

}  // namespace plumora
