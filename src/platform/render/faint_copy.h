#pragma once

#include <SDL.h>

#include "platform/core/geometry.h"
#include "platform/render/row_team.h"
#include "platform/render/turned_copy.h"

namespace plumora {

/// Blends a sprite at its own size, upright, faint or tinted, straight onto a surface of 32-bit pixels,
/// inside `clip` only: `from` is as large as `area`, whose corners lie on whole pixels, and its colours are
/// not premultiplied. SDL's software renderer blends such a sprite several times slower than a plain one, and
/// on one core; a screen's backdrop fades in this way. A `team` shares out the rows of a large sprite. False,
/// and nothing drawn, for a surface of another kind.
bool drawFaint(const TexelsView& from, const Turn& look, SDL_Surface& onto, SDL_Rect clip,
               RowTeam* team = nullptr);

}  // namespace plumora
