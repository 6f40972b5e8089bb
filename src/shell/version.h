#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/system/device.h"

namespace plumora {

/// The build-variant record: which store and which edition this build is.
struct VersionInfo {
    std::string appStore;
    std::string rateURL;
    std::string zandrelID;  ///< This app's key at the cross-promotion service.
    std::string bundleID;
};

enum class StoreName { GooglePlay, Amazon, AmazonFTV, Samsung, Ouya, Mac, Chrome, Other };

struct Edition {
    std::string_view name;
    std::string_view bundleID;
    bool promoEnabled = true;
    bool showSubtraction = false;
};

inline constexpr std::array editions{
    Edition{"free", "org.example.plumora.free", true, true},
    Edition{"free-time", "org.example.plumora.freetime", false, false},
    Edition{"full", "org.example.plumora.full", true, true},
    Edition{"school", "org.example.plumora.school", true, true},
    Edition{"multiplication", "org.example.plumora.multiplication", true, false},
};

/// How the device is driven. At most one flag is set; with neither, it is by touch alone.
struct DeviceFlags {
    bool isFireTV = false;      ///< By a television's remote.
    bool isController = false;  ///< By a game controller.
};

/// All that follows from the build and the device. It is fixed for the whole run.
struct Variant {
    Variant(const VersionInfo& version, const Device& device);

    StoreName appStore;
    DeviceFlags myData;
    bool promoEnabled;     ///< Whether there are promotions, links and the rating window.
    bool showSubtraction;  ///< Whether division is offered.
    bool hasMuteSwitch;
    bool isAndroid;

    /// Shows the remote's keys in place of the round corner buttons.
    bool isTelevision() const { return myData.isFireTV || myData.isController; }
    /// Has a focus frame in the menus and a hand in the games.
    bool isCursorBuild() const { return myData.isFireTV || appStore == StoreName::Ouya; }
    /// This store's devices act on a back press that the game leaves unhandled, so outside TV-remote mode the
    /// game reports every one handled: the back button's touch in all its phases, and the back keys.
    bool handlesBack() const { return appStore == StoreName::Amazon && !myData.isFireTV; }
};

}  // namespace plumora
