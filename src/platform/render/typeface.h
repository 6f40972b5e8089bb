#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace plumora {

/// One font file. It measures in ems, so that a layout is the same at every resolution.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    /// A file that could not be read has lines of a usual height, but no glyphs.
    bool usable() const;
    double lineHeightEm() const;
    double ascentEm() const;
    double widthEm(const std::string& line) const;

    struct Glyphs {
        Bitmap bitmap;     ///< White.
        int baseline = 0;  ///< In pixels from the top.
    };
    Glyphs render(const std::string& line, double pixelsPerEm);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace plumora
