#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/core/geometry.h"
#include "platform/render/row_team.h"

namespace plumora {

/// Pixels of a sprite, four bytes each in the order of `Pixel`.
struct TexelsView {
    const std::uint8_t* pixels = nullptr;  ///< The first of them.
    int pitch = 0;                         ///< Bytes from one row to the next.
    int width = 0;
    int height = 0;
};

/// How a sprite is put on the target: stretched over `area`, mirrored, then turned clockwise about the
/// area's centre, as SDL does it.
struct Turn {
    Rect area;
    double degrees = 0;
    bool mirrored = false;
    Color tint;
    std::uint8_t alpha = SDL_ALPHA_OPAQUE;
};

/// Draws a sprite turned, filtered and blended straight onto a surface of 32-bit pixels, inside `clip`
/// only. SDL's software renderer turns the whole sprite into a new surface each time instead, which costs
/// several times more, and once for each part of a frame that the sprite touches. `from` has its colours
/// multiplied by their alpha, as `premultiplied` gives them, so that filtering mixes in no colour of a
/// transparent texel. A `team` shares out the rows of a large sprite.
/// False, and nothing drawn, for a surface of another kind.
bool drawTurned(const TexelsView& from, const Turn& turn, SDL_Surface& onto, SDL_Rect clip,
                RowTeam* team = nullptr);

/// The texels, with each colour multiplied by its alpha, row after row.
std::vector<std::uint32_t> premultiplied(const TexelsView& straight);

}  // namespace plumora
