#pragma once

#include "platform/time/scope.h"

namespace plumora {

/// The motions that all screens share.

inline constexpr Duration slideTime = 700ms;
inline constexpr Duration popTime = 100ms;

/// So small that it seems to come from nothing.
inline constexpr double speckScale = 0.01;

constexpr Tween fadeIn(Duration time = slideTime) {
    return {.alpha = 1, .time = time};
}

constexpr Tween fadeOut(Duration time = slideTime) {
    return {.alpha = 0, .time = time};
}

/// The first half of a pop: faster and faster out to `scale`, fully visible.
constexpr Tween swell(double scale) {
    return {.scale = scale, .alpha = 1, .time = popTime, .ease = Ease::InExpo};
}

/// The second half of a pop.
constexpr Tween settle(double scale = 1) {
    return {.scale = scale, .time = popTime};
}

/// Swells to `peak` and settles at `rest`.
void pop(Scope& scope, const Node& node, double peak, double rest = 1);

struct Shake {
    double reach = 0;
    int swings = 0;  ///< From one side to the other.
};

/// Throws an object that rests at x 0 to the left, swings it to and fro and brings it back.
void shake(Scope& scope, const Node& node, Shake shape, Callback onStill = {});

}  // namespace plumora
