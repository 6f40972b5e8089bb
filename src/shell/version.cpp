#include "shell/version.h"

#include <algorithm>
#include <utility>

namespace plumora {
namespace {

constexpr std::array<std::pair<std::string_view, StoreName>, 7> storeNames{{
    {"Google Play", StoreName::GooglePlay},
    {"Amazon", StoreName::Amazon},
    {"Amazon FTV", StoreName::AmazonFTV},
    {"Samsung", StoreName::Samsung},
    {"Ouya", StoreName::Ouya},
    {"Mac", StoreName::Mac},
    {"Chrome", StoreName::Chrome},
}};

StoreName storeNamed(std::string_view text) {
    for (const auto& [name, store] : storeNames) {
        if (name == text) return store;
    }
    return StoreName::Other;
}

Edition editionOf(std::string_view bundleID) {
    const auto* known = std::ranges::find(editions, bundleID, &Edition::bundleID);
    return known != editions.end() ? *known : Edition{};
}

DeviceFlags deviceFlags(StoreName store, const std::string& model) {
    const bool isFireTV = (store == StoreName::Amazon && model.starts_with("AFT")) ||
                          store == StoreName::AmazonFTV || model == "Nexus Player";
    const bool hasController = model == "Apple TV" || store == StoreName::Ouya || store == StoreName::Chrome;
    return {.isFireTV = isFireTV, .isController = hasController && !isFireTV};
}

}  // namespace

Variant::Variant(const VersionInfo& version, const Device& device)
    : appStore(storeNamed(version.appStore)),
      myData(deviceFlags(appStore, device.model)),
      promoEnabled(editionOf(version.bundleID).promoEnabled),
      showSubtraction(editionOf(version.bundleID).showSubtraction),
      hasMuteSwitch(device.system() == OperatingSystem::IOS && !device.simulator &&
                    appStore != StoreName::Mac),
      isAndroid(device.system() == OperatingSystem::Android) {}

}  // namespace plumora
