#pragma once

#include <initializer_list>

#include "platform/display/stage.h"
#include "platform/render/asset_library.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_cache.h"

namespace plumora {

/// Draws stages. Each object gets pixels of about the size it has on screen, and objects that look alike
/// share them.
class Renderer {
public:
    Renderer(SDL_Renderer& target, AssetLibrary& assets, const Screen& screen);

    /// Draws one frame, the bottom stage first, as large as the target is now.
    void draw(std::initializer_list<const Stage*> stages);

private:
    void paint(const DisplayObject::Group&, const Placement&) {}
    void paint(const DisplayObject::Rectangle& rectangle, const Placement& placement);
    void paint(const PictureFile& picture, const Placement& placement);
    void paint(const DisplayObject::Text& text, const Placement& placement);
    double rasterScale(const Placement& placement) const;
    void trimCaches();

    AssetLibrary& assets_;
    const Screen& screen_;
    Canvas canvas_;
    SpriteCache pictures_;
    SpriteCache
        rasters_;     ///< Texts and rectangles. There is no end of them, and they must not oust pictures.
    Transform view_;  ///< From content units to pixels.
};

}  // namespace plumora
