#pragma once

#include "platform/time/scope.h"
#include "shell/colors.h"
#include "shell/layers.h"
#include "shell/metrics.h"

namespace plumora {

/// The coloured band: a strip along the bottom, or raised to fill the screen behind the choose screens.
class Band {
public:
    static constexpr double underlinePositionLow = screenH / 0.704;
    static constexpr double underlinePositionMid = screenH / 0.76;
    static constexpr Duration moveTime = 900ms;

    Band(Timeline& timeline, const Layers& layers, const Metrics& metrics);

    void moveLow(Duration time = moveTime);
    void moveMid(Callback onArrival = {});
    /// Waits a moment first, for the screen that it covers to begin fading.
    void moveTop(Callback onArrival = {});

    void toFront() const { layers_.underlineGroup.toFront(); }
    /// Puts the band back beneath all but the background.
    void toBack() const;

    /// Changes the colour gradually, each component at its own pace.
    void morphTo(Color rgb);
    Color lastRgb() const { return lastRgb_; }

private:
    void morphColor();

    Scope scope_;
    const Layers& layers_;
    double underlinePositionTop_;
    Node underline_;
    Color rgb_ = colors::menu;
    Color lastRgb_ = colors::menu;
    Task colorMorphTimer_;
};

}  // namespace plumora
