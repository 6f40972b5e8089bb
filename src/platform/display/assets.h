#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/system/files.h"

namespace plumora {

/// A picture's file, named without its resolution suffix.
struct PictureFile {
    std::string name;
    Folder folder = Folder::Resources;

    friend auto operator<=>(const PictureFile&, const PictureFile&) = default;
};

enum class Align { Left, Centre };

struct TextStyle {
    std::string font;
    double size = 0;       ///< The height of an em, in content units.
    double wrapWidth = 0;  ///< The width of the box that lines wrap and align in; 0 for a box that just fits.
    Align align = Align::Left;
};

/// Gives a font file the name that texts ask for it by. A line is as high as the file says, times `scale`;
/// the ems below are those of the text's size, before `scale`.
struct FontFace {
    std::string name;
    std::string file;         ///< In the resource folder.
    double scale = 1;         ///< Evens out how large different faces look at one size.
    double lowerByEm = 0;     ///< Moves the glyphs down inside their line, to centre the capitals in it.
    double blankAboveEm = 0;  ///< Blank room above the first line, inside the text's bounds.
};

/// The name of a bold face that is always there.
inline constexpr std::string_view systemFontBold = "system-bold";

/// What the display tree needs to know about pictures and fonts. Drawing them is the renderer's business.
class Assets {
public:
    virtual ~Assets() = default;

    /// Makes a picture ready to be drawn; false when it is missing, damaged or absurdly large. A resource
    /// is judged by its header alone; if the rest is damaged, it draws nothing.
    virtual bool load(const PictureFile& file) = 0;
    virtual void addFont(FontFace face) = 0;
    /// A text's bounds in content units, the same at every resolution.
    virtual Size measure(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace plumora
