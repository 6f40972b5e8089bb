#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "shell/version.h"

namespace plumora {

/// The stores that the game tells apart. A build for any other store takes the default path of each test.
inline constexpr std::array<std::pair<std::string_view, StoreName>, 7> storeNames{{
    {"Google Play", StoreName::GooglePlay},
    {"Amazon", StoreName::Amazon},
    {"Amazon FTV", StoreName::AmazonFTV},
    {"Samsung", StoreName::Samsung},
    {"Ouya", StoreName::Ouya},
    {"Mac", StoreName::Mac},
    {"Chrome", StoreName::Chrome},
}};

/// The device models that the game tells apart: each model whose name begins with `remoteModelPrefix` comes
/// with a television's remote, and so does `remoteModel`; `controllerModel` comes with a game controller.
inline constexpr std::string_view remoteModelPrefix = "AFT";
inline constexpr std::string_view remoteModel = "Nexus Player";
inline constexpr std::string_view controllerModel = "Apple TV";

}  // namespace plumora
