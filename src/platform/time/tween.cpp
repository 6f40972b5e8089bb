/*
 * Computes where a moving display object stands at a given time. A motion records the start values
 * when it is built, and each `moveTo` blends from them to the goals by the eased share of time
 * elapsed.
 */
#include "platform/time/tween.h"

#include <cmath>

namespace plumora {
namespace {

/// Doubles ten times on the way, shifted and stretched to run exactly from 0 to 1.
double exponential(double progress) {
    // 1023 is 2^10 - 1. Halfway gives (32 - 1) / 1023, about 0.03; `OutExpo` mirrors this to about
    // 0.97.
    return (std::exp2(10 * progress) - 1) / 1023;
}

double eased(Ease ease, double progress) {
    switch (ease) {
        case Ease::InExpo: return exponential(progress);
        case Ease::OutExpo: return 1 - exponential(1 - progress);
        case Ease::Linear: break;
    }
    return progress;
}

}  // namespace

// `from_` is read through `target_`, so `target_` must stay declared before it.
Motion::Motion(Node target, const Tween& tween, Duration startsAt)
    : target_(std::move(target)),
      from_(read()),
      to_{tween.x,
          tween.y,
          tween.xScale ? tween.xScale : tween.scale,
          tween.yScale ? tween.yScale : tween.scale,
          tween.rotation,
          tween.alpha},
      startsAt_(startsAt),
      time_(tween.time),
      ease_(tween.ease) {}

void Motion::yieldTo(const Motion& later) {
    for (int property = 0; property < PropertyCount; ++property) {
        if (later.to_[property]) to_[property].reset();
    }
}

void Motion::moveTo(Duration now) const {
    const Duration elapsed = now - startsAt_;
    // From the end onwards the share is exactly 1, which lands on the goal and also keeps a zero
    // `time_` from being divided by.
    const double share = elapsed >= time_ ? 1 : eased(ease_, inMilliseconds(elapsed) / inMilliseconds(time_));
    // The setters write all six properties, so those without a goal are given back their present
    // values, leaving other motions' work intact.
    Values values = read();
    for (int property = 0; property < PropertyCount; ++property) {
        if (const auto& goal = to_[property]) values[property] = std::lerp(from_[property], *goal, share);
    }
    target_.setPosition({values[X], values[Y]})
        .setScale({values[XScale], values[YScale]})
        .setRotation(values[Rotation])
        .setAlpha(values[Alpha]);
}

Motion::Values Motion::read() const {
    const Vec2 position = target_.position();
    const Vec2 scale = target_.scale();
    return {position.x, position.y, scale.x, scale.y, target_.rotation(), target_.alpha()};
}

}  // namespace plumora
