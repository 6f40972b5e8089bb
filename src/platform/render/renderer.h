#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/render/asset_library.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_cache.h"

namespace plumora {

enum class Pace {
    Still,  ///< The frame waits for every picture.
    Live,   ///< A picture that is only just appearing is decoded in the background, and left out until then.
};

/// Draws stages. Each object gets pixels of about the size it has on screen, and objects that look alike
/// share them.
class Renderer {
public:
    Renderer(SDL_Renderer& target, AssetLibrary& assets, const Screen& screen);

    /// Draws one frame, the bottom stage first, as large as the target is now.
    void draw(std::initializer_list<const Stage*> stages, Pace pace);
    /// False when the last frame lacks a picture, and so has to be drawn again.
    bool complete() const { return complete_; }

private:
    struct Item {
        const DisplayObject::Content& content;
        Placement placement;
    };

    /// All that decides what the bottom picture looks like.
    struct Background {
        std::string picture;
        Placement placement;
        Rect window;

        friend bool operator==(const Background&, const Background&) = default;
    };

    std::vector<Item> place(std::initializer_list<const Stage*> stages) const;
    bool isInSight(const Placement& placement) const;
    bool startWithBackground(const Item& bottom);
    void paint(const DisplayObject::Group&, const Placement&) {}
    void paint(const DisplayObject::Rectangle& rectangle, const Placement& placement);
    void paint(const PictureFile& picture, const Placement& placement);
    void paint(const DisplayObject::Text& text, const Placement& placement);
    const PictureSource* sourceOf(const PictureFile& picture, const Placement& placement);
    const Sprite* spriteOf(const PictureFile& picture, const Placement& placement);
    bool mayBeLate(const Placement& placement) const;
    double rasterScale(const Placement& placement) const;
    void trimCaches();

    AssetLibrary& assets_;
    const Screen& screen_;
    Canvas canvas_;
    SpriteCache pictures_;
    SpriteCache rasters_;  ///< Texts and rectangles: they are endless, and must not oust pictures.
    std::optional<Background> background_;
    SdlHandle<SDL_Texture> backgroundFrame_;

    // Of the frame being drawn.
    Transform view_;  ///< From content units to pixels.
    Rect window_;     ///< The pixels between the black bars.
    Pace pace_ = Pace::Still;
    bool complete_ = true;
};

}  // namespace plumora
