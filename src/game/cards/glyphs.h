#pragma once

#include <string_view>
#include <vector>

#include "game/facts/fact.h"
#include "platform/display/node.h"

namespace plumora {

/// Cards and range buttons are lettered with pictures, never with a font.
struct Glyph {
    char character = '0';  ///< A digit, 'x', '/' or '-'.
    Vec2 position;
    double scale = 1;
};
using Glyphs = std::vector<Glyph>;

struct DigitSpacing {
    double scale = 1;
    double step = 0;
};

/// Appends the digits of `number` from `x` on, closer together beside the narrow 1.
void appendDigits(Glyphs& glyphs, int number, double x, DigitSpacing spacing);

/// A number of up to three digits in a row, sized to fill a card.
Glyphs numberGlyphs(int number);
/// How far right of a card's centre that row stands so that it looks centred.
double numberOffsetX(int number);
/// An equation as a column sum, ones under ones.
Glyphs equationGlyphs(Fact fact);

/// A group of the glyphs in ink, centred on them.
Node addGlyphs(const Node& parent, const Glyphs& glyphs);

}  // namespace plumora
