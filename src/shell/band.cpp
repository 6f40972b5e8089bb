/*
 * Slides the coloured band between its heights with tweens, and changes its tint step by step with
 * a repeating timer. Both run in the band's own scope, so they end with it.
 */
#include "shell/band.h"

#include <algorithm>

namespace plumora {
namespace {

constexpr Picture underlinePicture{"Images/UI/underlineWide.png", {wideW, 450}};
constexpr double belowScreenY = 842;
constexpr Duration riseDelay = 400ms;

constexpr Duration morphPeriod = 4ms;
constexpr int morphRate = 1;
// One step per tick covers the widest gap between 8-bit values, 255, within 256 ticks of 4 ms,
// about a second.
constexpr int longestMorphSteps = 256;

// The clamp keeps a step from overshooting: from 10 to 200 gives 11, and equal values stay put.
std::uint8_t stepToward(int from, int to) {
    return static_cast<std::uint8_t>(from + std::clamp(to - from, -morphRate, morphRate));
}

}  // namespace

Band::Band(Timeline& timeline, const Layers& layers, const Metrics& metrics)
    : scope_(timeline),
      layers_(layers),
      underlinePositionTop_(metrics.viewableHeight / 2.1),
      underline_(layers.underlineGroup.addImage(underlinePicture).setTint(colors::menu)) {
    layers.underlineGroup.setPosition({halfW, belowScreenY});
}

void Band::moveLow(Duration time) {
    scope_.tween(layers_.underlineGroup, {.y = underlinePositionLow, .time = time});
}

void Band::moveMid(Callback onArrival) {
    scope_.tween(layers_.underlineGroup, {.y = underlinePositionMid, .time = moveTime}, std::move(onArrival));
}

void Band::moveTop(Callback onArrival) {
    // An earlier move keeps hold of `y` during the delay, as a tween takes its properties over
    // only when it begins.
    scope_.tween(layers_.underlineGroup, {.y = underlinePositionTop_, .time = moveTime, .delay = riseDelay},
                 std::move(onArrival));
}

void Band::toBack() const {
    // The background goes last, so that it ends up beneath the band.
    layers_.underlineGroup.toBack();
    layers_.background.toBack();
}

void Band::morphTo(Color rgb) {
    rgb_ = rgb;
    colorMorphTimer_ = scope_.repeat(morphPeriod, longestMorphSteps, [this] { morphColor(); });
}

void Band::morphColor() {
    lastRgb_ = {stepToward(lastRgb_.r, rgb_.r), stepToward(lastRgb_.g, rgb_.g),
                stepToward(lastRgb_.b, rgb_.b)};
    underline_.setTint(lastRgb_);
    if (lastRgb_ == rgb_) colorMorphTimer_.cancel();
}

}  // namespace plumora
