/*
 * Works out, once at start, what the store, the edition and the device model imply for the game.
 * The constructor looks up the store by name, derives the way of control from store and model, and
 * takes the edition's switches by bundle ID.
 */
#include "shell/version.h"

#include <algorithm>
#include <utility>

#include "shell/known_devices.h"

namespace plumora {
namespace {

StoreName storeNamed(std::string_view text) {
    for (const auto& [name, store] : storeNames) {
        if (name == text) return store;
    }
    return StoreName::Other;
}

Edition editionOf(std::string_view bundleID) {
    const auto* known = std::ranges::find(editions, bundleID, &Edition::bundleID);
    // An unlisted bundle ID gets the defaults of Edition: promotions on, subtraction off.
    return known != editions.end() ? *known : Edition{};
}

DeviceFlags deviceFlags(StoreName store, const std::string& model) {
    const bool isFireTV = (store == StoreName::Amazon && model.starts_with(remoteModelPrefix)) ||
                          store == StoreName::AmazonFTV || model == remoteModel;
    const bool hasController =
        model == controllerModel || store == StoreName::Ouya || store == StoreName::Chrome;
    // The remote wins where both tests hold, which keeps at most one flag set: a remoteModel
    // device with the Ouya store counts as a Fire TV.
    return {.isFireTV = isFireTV, .isController = hasController && !isFireTV};
}

}  // namespace

// Members are initialised in the order the struct declares them, so appStore must stay declared
// before myData and hasMuteSwitch, which read it.
Variant::Variant(const VersionInfo& version, const Device& device)
    : appStore(storeNamed(version.appStore)),
      myData(deviceFlags(appStore, device.model)),
      promoEnabled(editionOf(version.bundleID).promoEnabled),
      showSubtraction(editionOf(version.bundleID).showSubtraction),
      hasMuteSwitch(device.system() == OperatingSystem::IOS && !device.simulator &&
                    appStore != StoreName::Mac),
      isAndroid(device.system() == OperatingSystem::Android) {}

}  // namespace plumora
