#include "platform/render/typeface.h"

#include <cmath>

#include <SDL_ttf.h>

namespace plumora {
namespace {

// Metrics come in whole pixels, so they are taken at a size where rounding does not matter.
constexpr int measuringPixelsPerEm = 1000;

// Sizes are whole points. At this resolution a point is an eighth of a pixel.
constexpr int pointsPerPixel = 8;
constexpr int dotsPerInch = 72 / pointsPerPixel;

constexpr double usualLineHeightEm = 1.2;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font open(const std::filesystem::path& file) {
    Font font{TTF_OpenFont(file.c_str(), measuringPixelsPerEm), TTF_CloseFont};
    // Hinting would make a line's width depend on the resolution.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

double inEms(int measuredPixels) {
    return static_cast<double>(measuredPixels) / measuringPixelsPerEm;
}

/// The library counts its users.
struct FontLibraryUse {
    FontLibraryUse() { TTF_Init(); }
    FontLibraryUse(const FontLibraryUse&) = delete;
    FontLibraryUse& operator=(const FontLibraryUse&) = delete;
    ~FontLibraryUse() { TTF_Quit(); }
};

}  // namespace

struct Typeface::Fonts {
    explicit Fonts(const std::filesystem::path& file) : measuring(open(file)), drawing(open(file)) {}

    FontLibraryUse library;
    Font measuring;
    Font drawing;
};

Typeface::Typeface(const std::filesystem::path& file) : fonts_(std::make_unique<Fonts>(file)) {}

Typeface::~Typeface() = default;

bool Typeface::usable() const {
    return fonts_->measuring && fonts_->drawing;
}

double Typeface::lineHeightEm() const {
    return usable() ? inEms(TTF_FontHeight(fonts_->measuring.get())) : usualLineHeightEm;
}

double Typeface::ascentEm() const {
    return usable() ? inEms(TTF_FontAscent(fonts_->measuring.get())) : 1;
}

double Typeface::widthEm(const std::string& line) const {
    int width = 0;
    if (usable() && !line.empty()) TTF_SizeUTF8(fonts_->measuring.get(), line.c_str(), &width, nullptr);
    return inEms(width);
}

Typeface::Glyphs Typeface::render(const std::string& line, double pixelsPerEm) {
    TTF_Font* font = fonts_->drawing.get();
    const int points = static_cast<int>(std::lround(pixelsPerEm * pointsPerPixel));
    if (!usable() || TTF_SetFontSizeDPI(font, points, dotsPerInch, dotsPerInch) != 0) return {};
    const SdlHandle<SDL_Surface> surface{TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})};
    return {Bitmap::copyOf(surface.get()), TTF_FontAscent(font)};
}

}  // namespace plumora
