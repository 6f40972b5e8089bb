#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace plumora {

struct PixelSize {
    int width = 1024;
    int height = 768;

    Size asSize() const { return {static_cast<double>(width), static_cast<double>(height)}; }
};

/// How the game wants its content area put on a screen.
struct ContentConfig {
    struct Suffix {
        std::string text;
        double fromScale = 1;
    };

    Size size;
    double fitAboveAspect = 1;  ///< A longer screen fits the content; others fill up and crop it.
    double widestPicture = 0;   ///< A fitted screen shows no more than this; beyond it there are black bars.
    std::vector<Suffix> suffixes;  ///< In rising order of scale.
    double safeInset = 0;          ///< The share of each side that a television may cut off.
};

/// Where the content area lies on the screen, in content units.
struct Screen {
    PixelSize pixels;
    double scale = 1;  ///< Pixels per content unit.
    Rect visible;      ///< All that is shown. On a wide screen it reaches beyond the content area.
    Size viewable;     ///< How much of the content area itself is shown.
    Rect safeArea;
    std::string imageSuffix;

    static Screen fit(const ContentConfig& content, PixelSize pixels);

    /// The map that puts `visible` in the middle of `output`, as large as it fits.
    Transform toPixels(PixelSize output) const;
};

}  // namespace plumora
