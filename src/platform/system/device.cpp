#include "platform/system/device.h"

namespace plumora {

OperatingSystem Device::system() const {
    if (platformName == "Android") return OperatingSystem::Android;
    if (platformName == "iOS" || platformName == "iPhone OS") return OperatingSystem::IOS;
    if (platformName == "Windows" || platformName == "Win") return OperatingSystem::Windows;
    if (platformName == "macOS" || platformName == "Mac OS X") return OperatingSystem::MacOS;
    return OperatingSystem::Other;
}

}  // namespace plumora
