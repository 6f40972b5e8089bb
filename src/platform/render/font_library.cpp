/*
 * Turns styled text into a size or a single bitmap, with the system face standing in for an
 * unknown font or an unusable file. `measure` and `rasterise` share one lookup and one layout, so
 * they agree on the lines. Faces are kept by name and typefaces by file, and both maps fill as
 * fonts are asked for.
 */
#include "platform/render/font_library.h"

#include <cmath>
#include <vector>

#include "platform/render/text_layout.h"

namespace plumora {
namespace {

/// A rasterised line and the whole pixels that it covers.
struct PlacedLine {
    Bitmap bitmap;
    Rect box;
};

PlacedLine place(Typeface::Glyphs glyphs, Vec2 baselineCentre) {
    const Size size = glyphs.bitmap.size().asSize();
    const double left = std::round(baselineCentre.x - size.width / 2);
    const double top = std::round(baselineCentre.y) - glyphs.baseline;
    return {std::move(glyphs.bitmap), {left, top, left + size.width, top + size.height}};
}

/// The boxes of two lines may overlap, so only ink is copied.
void stamp(const PlacedLine& line, const Rect& pageBox, Bitmap& page) {
    const int left = static_cast<int>(line.box.left - pageBox.left);
    const int top = static_cast<int>(line.box.top - pageBox.top);
    for (int y = 0; y < line.bitmap.height(); ++y) {
        for (int x = 0; x < line.bitmap.width(); ++x) {
            Pixel& pixel = page.at(left + x, top + y);
            // The stronger alpha wins the whole pixel, without blending; a tie keeps the line
            // stamped first.
            if (line.bitmap.at(x, y).a > pixel.a) pixel = line.bitmap.at(x, y);
        }
    }
}

Artwork compose(const std::vector<PlacedLine>& lines, Size boundsPixels) {
    if (lines.empty()) return {};
    Rect box = lines.front().box;
    for (const PlacedLine& line : lines) box = united(box, line.box);
    Bitmap page{{static_cast<int>(box.width()), static_cast<int>(box.height())}};
    for (const PlacedLine& line : lines) stamp(line, box, page);
    // With bounds 200 wide, a box from 20 to 180 becomes 0.1 to 0.9; one that overhangs the bounds
    // goes outside 0 to 1.
    return {std::move(page),
            Transform::between({0, 0, boundsPixels.width, boundsPixels.height}, unitSquare)(box)};
}

}  // namespace

FontLibrary::FontLibrary(const Files& files, Journal& journal)
    : files_(files), journal_(journal), systemFace_{std::string{systemFontBold}, "Fonts/Quicksand-Bold.ttf"} {
    // Registered by name too, so that asking for it is not journalled as missing.
    add(systemFace_);
}

void FontLibrary::add(FontFace face) {
    const std::string name = face.name;
    faces_[name] = std::move(face);
}

Size FontLibrary::measure(std::string_view text, const TextStyle& style) {
    const FontFace& face = faceNamed(style.font);
    return layOutText(text, style, face, typefaceOf(face)).size;
}

Artwork FontLibrary::rasterise(std::string_view text, const TextStyle& style, double scale) {
    const FontFace& face = faceNamed(style.font);
    Typeface& typeface = typefaceOf(face);
    const TextLayout layout = layOutText(text, style, face, typeface);
    std::vector<PlacedLine> lines;
    for (const auto& line : layout.lines) {
        // The layout is made unscaled, and only glyphs and positions grow, so lines break alike at
        // every scale.
        Typeface::Glyphs glyphs = typeface.render(line.text, style.size * face.scale * scale);
        if (!glyphs.bitmap.empty()) lines.push_back(place(std::move(glyphs), line.baselineCentre * scale));
    }
    return compose(lines, layout.size * scale);
}

const FontFace& FontLibrary::faceNamed(const std::string& name) {
    // The system face is stored under the unknown name, so the name is journalled once.
    const auto [entry, unknown] = faces_.try_emplace(name, systemFace_);
    if (unknown) journal_.emit({JournalEntry::Kind::Missing, name});
    FontFace& face = entry->second;
    // Changed in the stored face, so later calls go straight to the system file; the face keeps
    // its own scale.
    if (!typefaceOf(face).usable()) face.file = systemFace_.file;
    return face;
}

Typeface& FontLibrary::typefaceOf(const FontFace& face) {
    if (const auto known = typefaces_.find(face.file); known != typefaces_.end()) return known->second;
    const auto path = files_.path(Folder::Resources, face.file).value_or("");
    Typeface& typeface = typefaces_.try_emplace(face.file, path).first->second;
    // An unusable typeface stays in the map as well, so its file is journalled once.
    if (!typeface.usable()) journal_.emit({JournalEntry::Kind::Missing, face.file});
    return typeface;
}

}  // namespace plumora
