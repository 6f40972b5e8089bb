#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/journal.h"
#include "platform/display/assets.h"
#include "platform/render/artwork.h"
#include "platform/render/typeface.h"

namespace plumora {

/// Measures and rasterises texts. The system's bold face stands in for one that is unknown or unreadable.
class FontLibrary {
public:
    FontLibrary(const Files& files, Journal& journal);

    void add(FontFace face);
    Size measure(std::string_view text, const TextStyle& style);
    /// In white, at `scale` pixels per content unit.
    Artwork rasterise(std::string_view text, const TextStyle& style, double scale);

private:
    const FontFace& faceNamed(const std::string& name);
    Typeface& typefaceOf(const FontFace& face);

    const Files& files_;
    Journal& journal_;
    FontFace systemFace_;
    std::map<std::string, FontFace> faces_;      ///< By name.
    std::map<std::string, Typeface> typefaces_;  ///< By file; opened when first needed.
};

}  // namespace plumora
