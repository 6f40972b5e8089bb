#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parents/zandrel/promo_settings.h"
#include "platform/core/geometry.h"
#include "platform/core/random.h"

// The promotion document is a JSON object with an entry for each store. It comes from outside, so nothing in
// it is trusted: a value of the wrong type counts as absent, and sizes and places are bounded.

namespace plumora {

/// A quarter of the content area, so that no tile can cover the title.
inline constexpr Size largestPromoTile{256, 192};

/// The entry for `appStore`; empty when there is none, or when the text is no JSON.
PromoSettings readPromoSettings(std::string_view document, const std::string& appStore);

/// The whole document, with each of this store's `testGroups` that is -1 drawn from [0, 1). Nothing when the
/// text is no JSON.
std::optional<std::string> drawTestGroups(std::string_view document, const std::string& appStore,
                                          Random& random);

}  // namespace plumora
