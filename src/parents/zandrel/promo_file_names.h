#pragma once

#include <optional>
#include <string_view>

#include "parents/zandrel/promo_settings.h"
#include "platform/display/assets.h"
#include "platform/system/files.h"

namespace plumora {

inline constexpr std::string_view promoCacheName = "zandrelSettings.txt";
inline constexpr std::string_view promoDefaultsName = "zandrelDefaults.txt";
inline constexpr std::string_view promoRecordName = "zandrelFiles.txt";

/// Whether a server may give a document that name: a plain file name that is none of the game's own, nor one
/// that the game gives to what it moves aside or has only half written.
bool isPromoFileName(const Files& files, std::string_view name);

/// Where an option's picture lies; nothing when the option points at a place where it has no business.
std::optional<PictureFile> promoPicture(const Files& files, const PromoOption& option);

}  // namespace plumora
