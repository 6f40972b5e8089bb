#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/assets.h"
#include "platform/render/typeface.h"

namespace plumora {

/// Where the lines of a text stand, in content units from the top left corner of its bounds.
struct TextLayout {
    struct Line {
        std::string text;
        Vec2 baselineCentre;
    };

    std::vector<Line> lines;
    Size size;
};

/// Lines end at "\n", and at the last space that keeps them inside the style's box.
TextLayout layOutText(std::string_view text, const TextStyle& style, const FontFace& face,
                      const Typeface& typeface);

}  // namespace plumora
