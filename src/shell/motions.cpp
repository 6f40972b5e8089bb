/*
 * Builds the shared motions from tweens on the caller's scope: a pop chains its second half to the
 * end of the first, while a shake schedules all its parts at once with growing delays.
 */
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration halfSwingTime = 40ms;
constexpr Duration swingTime = 70ms;

}  // namespace

void pop(Scope& scope, const Node& node, double peak, double rest) {
    scope.tween(node, swell(peak), [&scope, node, rest] { scope.tween(node, settle(rest)); });
}

void shake(Scope& scope, const Node& node, Shake shape, Callback onStill) {
    double x = -shape.reach;
    scope.tween(node, {.x = x, .time = halfSwingTime});
    Duration delay = halfSwingTime;
    // With reach 10 and 2 swings, x goes to -10 by 40 ms, 10 by 110 ms, -10 by 180 ms and back to
    // 0 by 220 ms.
    for (int swing = 0; swing < shape.swings; ++swing, delay += swingTime) {
        x = -x;
        scope.tween(node, {.x = x, .time = swingTime, .delay = delay});
    }
    scope.tween(node, {.x = 0, .time = halfSwingTime, .delay = delay}, std::move(onStill));
}

}  // namespace plumora
