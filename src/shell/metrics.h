#pragma once

#include "platform/core/geometry.h"
#include "platform/display/screen.h"

namespace plumora {

/// The content area that every screen is laid out in.
inline constexpr double screenW = 512;
inline constexpr double screenH = 384;
inline constexpr double halfW = screenW / 2;
inline constexpr double halfH = screenH / 2;
inline constexpr Vec2 center{halfW, halfH};

/// The width of the backgrounds, which fill the sides of a wide screen.
inline constexpr double wideW = 850;

/// The edges of the actual screen, in content units.
struct Metrics {
    explicit Metrics(const Screen& screen)
        : screenOriginX(screen.visible.left),
          screenOriginY(screen.visible.top),
          screenEdgeX(screen.viewable.width - screenOriginX),
          screenEdgeY(screen.viewable.height + screenOriginY),
          viewableHeight(screen.viewable.height),
          safeTopLeft{screen.safeArea.left, screen.safeArea.top},
          safeTopRight{screen.safeArea.right, screen.safeArea.top} {}

    double screenOriginX;
    double screenOriginY;
    double screenEdgeX;
    double screenEdgeY;
    double viewableHeight;
    Vec2 safeTopLeft;
    Vec2 safeTopRight;
};

}  // namespace plumora
