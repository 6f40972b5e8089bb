#pragma once

#include <initializer_list>
#include <string>

#include <SDL.h>

#include "platform/render/renderer.h"
#include "support/platform_rig.h"

namespace plumora {

/// Draws into a bitmap of its own, and keeps its caches and its last frame, as the window's renderer does.
struct Film {
    explicit Film(Platform& platform, PixelSize size = {512, 384}) : bitmap(size), platform(platform) {}

    void draw(std::initializer_list<const Stage*> stages, bool whole) {
        if (whole) renderer.redrawAll();
        renderer.draw(stages, Pace::Still);
        SDL_RenderFlush(target.get());
    }

    Bitmap bitmap;
    Platform& platform;
    SdlHandle<SDL_Surface> surface = bitmap.surface();
    SdlHandle<SDL_Renderer> target{SDL_CreateSoftwareRenderer(surface.get())};
    Renderer renderer{*target, dynamic_cast<AssetLibrary&>(platform.assets), platform.screen, surface.get()};
};

/// How many pixels differ, and where the first one is.
inline std::string differences(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.at(x, y);
            const Pixel q = b.at(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            if (count++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

inline Pixel stripes(int x, int y) {
    return {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
            static_cast<std::uint8_t>(x ^ y), 255};
}

/// A card with a transparent margin and a sharp pattern, so that a seam or a shift shows.
inline Pixel card(int x, int y) {
    constexpr int margin = 3;
    if (x < margin || y < margin || x >= 40 - margin || y >= 56 - margin) return {};
    return {static_cast<std::uint8_t>(x * 20), 200, static_cast<std::uint8_t>(y * 9), 255};
}

}  // namespace plumora
