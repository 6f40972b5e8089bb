/*
 * Picks an option by scaling the weights to a sum of 1 and walking their running sum until it
 * passes a random number.
 */
#include "parents/zandrel/weighted_choice.h"

namespace plumora {
namespace {

void normaliseWeights(std::span<PromoOption> options) {
    double sum = 0;
    for (PromoOption& option : options) {
        if (option.weighting <= 0) option.weighting = 1.0 / static_cast<double>(options.size());
        sum += option.weighting;
    }
    for (PromoOption& option : options) option.weighting /= sum;
}

}  // namespace

std::optional<PromoOption> selectWeightedOption(std::span<PromoOption> options, Random& random) {
    if (options.size() == 1) return options.front();
    normaliseWeights(options);
    random.seedFromClock();
    const double draw = random.unit();
    double runningSum = 0;
    // Weights 0 and 3 become 0.5 and 3, then 1/7 and 6/7: a draw of 0.1 takes the first, 0.2 the
    // second.
    for (const PromoOption& option : options) {
        runningSum += option.weighting;
        if (draw < runningSum) return option;
    }
    if (options.empty()) return std::nullopt;
    return options.back();  // Rounding has left the sum just short of 1.
}

}  // namespace plumora
