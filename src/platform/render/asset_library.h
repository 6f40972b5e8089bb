#pragma once

#include <utility>

#include "platform/display/assets.h"
#include "platform/render/font_library.h"
#include "platform/render/picture_library.h"

namespace plumora {

/// The pictures and fonts of the game's folders: measured for the display tree, drawn by the renderer.
class AssetLibrary final : public Assets {
public:
    AssetLibrary(const Files& files, const ContentConfig& content, const Screen& screen, Journal& journal)
        : pictures_(files, content, screen, journal), fonts_(files, journal) {}

    bool load(const PictureFile& file) override { return pictures_.load(file); }
    void addFont(FontFace face) override { fonts_.add(std::move(face)); }
    Size measure(std::string_view text, const TextStyle& style) override {
        return fonts_.measure(text, style);
    }

    PictureLibrary& pictures() { return pictures_; }
    FontLibrary& fonts() { return fonts_; }

private:
    PictureLibrary pictures_;
    FontLibrary fonts_;
};

}  // namespace plumora
