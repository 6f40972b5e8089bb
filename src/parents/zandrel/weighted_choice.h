#pragma once

#include <optional>
#include <span>

#include "parents/zandrel/promo_settings.h"
#include "platform/core/random.h"

namespace plumora {

/// Draws one of `options` by weight, after making their weights add up to 1 and reseeding `random` from the
/// clock. A single option is returned as it is, without any of that.
std::optional<PromoOption> selectWeightedOption(std::span<PromoOption> options, Random& random);

}  // namespace plumora
