#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/render/asset_library.h"
#include "platform/render/canvas.h"
#include "platform/render/frame_changes.h"
#include "platform/render/sprite_cache.h"

namespace plumora {

enum class Pace {
    Still,  ///< The frame waits for every picture.
    Live,   ///< A picture that is only just appearing is decoded in the background, and left out until then.
};

/// Draws stages. Each object gets pixels of about the size it has on screen, and objects that look alike
/// share them. A frame is drawn only where it differs from the last, when the target keeps its pixels, and
/// not at all when it is the same.
class Renderer {
public:
    /// `pixels` is the surface that a software renderer draws into, when it is not a window's.
    Renderer(SDL_Renderer& target, AssetLibrary& assets, const Screen& screen, SDL_Surface* pixels = nullptr);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    /// Waits for the pictures that are being decoded in the background, but has those from outside give up.
    ~Renderer();

    /// Draws one frame, the bottom stage first, as large as the target is now.
    void draw(std::initializer_list<const Stage*> stages, Pace pace);
    /// The pixels that the last frame changed, to be shown; none when it looks as the one before.
    const std::vector<Rect>& changes() const { return changes_; }
    /// Lets the next frame draw everything, as when the target's pixels have been lost.
    void redrawAll() { previous_.reset(); }
    /// False when the last frame lacks a picture, and so has to be drawn again.
    bool complete() const { return complete_; }

private:
    struct Item {
        const DisplayObject& object;
        Placement placement;

        const DisplayObject::Content& content() const { return object.content; }
    };

    /// What was drawn last, to be compared with the next frame.
    struct Frame {
        Rect window;
        std::vector<DrawnObject> objects;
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
    bool prepareBackground(const Item& bottom);
    std::vector<DrawnObject> strokesOf(std::span<const Item> items);
    std::vector<Rect> areasToDraw(const std::vector<DrawnObject>& objects);
    void drawWhole(const std::vector<DrawnObject>& objects);
    void drawAreas(const std::vector<DrawnObject>& objects, const std::vector<Rect>& areas);
    Rect wholeTarget() const;
    std::optional<Stroke> strokeOf(const DisplayObject::Group&, const Placement&) { return std::nullopt; }
    std::optional<Stroke> strokeOf(const DisplayObject::Rectangle& rectangle, const Placement& placement);
    std::optional<Stroke> strokeOf(const PictureFile& picture, const Placement& placement);
    std::optional<Stroke> strokeOf(const DisplayObject::Text& text, const Placement& placement);
    const PictureSource* sourceOf(const PictureFile& picture, const Placement& placement);
    const Sprite* spriteOf(const PictureFile& picture, const Placement& placement);
    static std::string spriteKey(const PictureSource& source, const Placement& placement);
    bool mayBeLate(const PictureFile& picture, const Placement& placement) const;
    double rasterScale(const Placement& placement) const;
    void trimCaches();

    AssetLibrary& assets_;
    const Screen& screen_;
    Canvas canvas_;
    std::stop_source closing_;  ///< Ends the decoding of pictures from outside, which may take seconds.
    SpriteCache pictures_;
    SpriteCache rasters_;  ///< Texts and rectangles: they are endless, and must not oust pictures.
    std::optional<Background> background_;
    SdlHandle<SDL_Texture> backgroundFrame_;
    std::optional<Frame> previous_;
    SDL_Texture* backdrop_ = nullptr;  ///< The background of this frame, when it has been recorded.
    std::vector<Rect> changes_;

    // Of the frame being drawn.
    Transform view_;  ///< From content units to pixels.
    Rect window_;     ///< The pixels between the black bars.
    Pace pace_ = Pace::Still;
    bool complete_ = true;
};

}  // namespace plumora
