#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace plumora {
namespace {

// What the caches may keep, in multiples of the screen's own pixels.
constexpr double pictureBudgetScreens = 5;
constexpr double rasterBudgetScreens = 1;

/// How many times artwork is to be doubled, or halved when negative, to be drawn at `zoom`. Filtering mixes
/// only neighbouring pixels, so it turns jagged below half size, and soft much above full size.
int doublingsFor(Size zoom, int fewest, int most) {
    constexpr double toleratedExcess = 0.15;  // Artwork may be stretched by about a tenth.
    const double doublings = std::ceil(std::log2(std::max(zoom.width, zoom.height)) - toleratedExcess);
    return static_cast<int>(std::clamp<double>(doublings, fewest, most));
}

int halvingsFor(PixelSize picture, Size shown) {
    constexpr int mostHalvings = 4;
    return -doublingsFor({shown.width / picture.width, shown.height / picture.height}, -mostHalvings, 0);
}

Artwork reduced(Bitmap bitmap, int halvings) {
    const Size original = bitmap.size().asSize();
    if (bitmap.empty()) return {};
    for (int step = 0; step < halvings; ++step) bitmap = bitmap.halved();
    const Size covered = bitmap.size().asSize() * std::exp2(halvings);  // Odd sides have been rounded up.
    return {std::move(bitmap), {0, 0, covered.width / original.width, covered.height / original.height}};
}

std::string keyOf(std::string name, std::initializer_list<double> numbers) {
    for (const double number : numbers) name.append("|").append(std::to_string(std::lround(number * 1000)));
    return name;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, AssetLibrary& assets, const Screen& screen, SDL_Surface* pixels)
    : assets_(assets), screen_(screen), canvas_(target, pixels), pictures_(target), rasters_(target) {}

Renderer::~Renderer() {
    closing_.request_stop();
}

void Renderer::draw(std::initializer_list<const Stage*> stages, Pace pace) {
    pace_ = pace;
    complete_ = true;
    canvas_.beginFrame();
    view_ = screen_.toPixels(canvas_.size());
    window_ = view_(screen_.visible);
    const std::vector<Item> items = place(stages);
    const bool hasBackground = !items.empty() && prepareBackground(items.front());
    backdrop_ = hasBackground ? backgroundFrame_.get() : nullptr;
    std::vector<DrawnObject> objects = strokesOf(std::span{items}.subspan(hasBackground ? 1 : 0));
    changes_ = areasToDraw(objects);
    if (!changes_.empty() && changes_.front() == wholeTarget()) {
        drawWhole(objects);
    } else {
        drawAreas(objects, changes_);
    }
    previous_ = Frame{window_, std::move(objects)};
    trimCaches();
}

std::vector<Renderer::Item> Renderer::place(std::initializer_list<const Stage*> stages) const {
    std::vector<Item> items;
    for (const Stage* stage : stages) {
        for (const auto& [object, toScreen, alpha] : stage->shown()) {
            const Placement placement{object.contentRect(), object.mask, view_ * toScreen, object.tint,
                                      alpha};
            if (!placement.bounds.empty()) items.push_back({object, placement});
        }
    }
    return items;
}

bool Renderer::isInSight(const Placement& placement) const {
    return !intersection(placement.toPixels(placement.bounds), window_).empty();
}

/// The picture at the bottom has the most pixels and hardly ever changes. So it is scaled once, and after
/// that copied pixel for pixel, which also spares clearing the frame.
bool Renderer::prepareBackground(const Item& bottom) {
    const auto* picture = std::get_if<PictureFile>(&bottom.content());
    const PictureSource* source = picture ? assets_.pictures().find(*picture) : nullptr;
    if (!source) return false;
    const Background wanted{source->identity, bottom.placement, window_};
    if (background_ != wanted) {
        background_ = wanted;
        previous_.reset();
        backgroundFrame_ = canvas_.record([&] {
            canvas_.clear(window_);
            if (const auto stroke = strokeOf(*picture, bottom.placement)) canvas_.perform(*stroke);
        });
        if (!complete_) background_.reset();
        // The frame holds all of it that is seen, and the screen's largest picture need not be kept twice.
        if (complete_ && backgroundFrame_) pictures_.drop(spriteKey(*source, bottom.placement));
    }
    return backgroundFrame_ != nullptr;
}

std::vector<DrawnObject> Renderer::strokesOf(std::span<const Item> items) {
    const Rect clip = rounded(window_);
    std::vector<DrawnObject> objects;
    objects.reserve(items.size());
    for (const Item& item : items) {
        if (isInSight(item.placement)) {
            const auto stroke = std::visit(
                [&](const auto& content) { return strokeOf(content, item.placement); }, item.content());
            if (stroke) objects.push_back({&item.object, *stroke, intersection(stroke->footprint(), clip)});
        } else if (const auto* picture = std::get_if<PictureFile>(&item.content());
                   picture && pace_ == Pace::Live) {
            spriteOf(*picture, item.placement);  // What waits beside the screen is about to slide in.
        }
    }
    return objects;
}

/// Nothing when the frame would look as the last; the whole target when most of it changes, or when the
/// target does not keep the last frame's pixels.
std::vector<Rect> Renderer::areasToDraw(const std::vector<DrawnObject>& objects) {
    constexpr int mostAreas = 8;
    constexpr double mostChangedShare = 0.5;  // Beyond it, drawing in parts costs more than it spares.
    if (!previous_ || previous_->window != window_) return {wholeTarget()};
    std::vector<Rect> areas = mergedAreas(changedAreas(previous_->objects, objects), mostAreas);
    if (areas.empty()) return {};
    const Rect clip = rounded(window_);
    const bool mostly = areaOf(areas) > mostChangedShare * clip.width() * clip.height();
    if (mostly || !canvas_.keepsFrames()) return {wholeTarget()};
    return areas;
}

void Renderer::drawWhole(const std::vector<DrawnObject>& objects) {
    if (backdrop_) {
        canvas_.replay(*backdrop_, window_);
    } else {
        canvas_.clear(window_);
    }
    for (const DrawnObject& drawn : objects) canvas_.perform(drawn.stroke);
}

/// Each area starts again from the background, and takes all that touches it, clipped to it.
void Renderer::drawAreas(const std::vector<DrawnObject>& objects, const std::vector<Rect>& areas) {
    for (const Rect& area : areas) {
        canvas_.restore(backdrop_, area);
        for (const DrawnObject& drawn : objects) {
            if (!intersection(drawn.footprint, area).empty()) canvas_.perform(drawn.stroke);
        }
    }
}

Rect Renderer::wholeTarget() const {
    const Size pixels = canvas_.size().asSize();
    return {0, 0, pixels.width, pixels.height};
}

std::optional<Stroke> Renderer::strokeOf(const DisplayObject::Rectangle& rectangle,
                                         const Placement& placement) {
    if (placement.upright() && rectangle.cornerRadius == 0) return Canvas::fill(placement);
    const double scale = rasterScale(placement);
    const double width = std::ceil(placement.bounds.width() * scale);
    const double height = std::ceil(placement.bounds.height() * scale);
    const double radius = rectangle.cornerRadius * scale;
    const auto make = [&] {
        return Artwork{Bitmap::roundedRectangle({static_cast<int>(width), static_cast<int>(height)}, radius)};
    };
    return canvas_.draw(rasters_.get(keyOf({}, {width, height, radius}), make), placement);
}

std::optional<Stroke> Renderer::strokeOf(const PictureFile& picture, const Placement& placement) {
    const Sprite* sprite = spriteOf(picture, placement);
    return sprite ? canvas_.draw(*sprite, placement) : std::nullopt;
}

std::optional<Stroke> Renderer::strokeOf(const DisplayObject::Text& text, const Placement& placement) {
    const TextStyle& style = text.style;
    const double scale = rasterScale(placement);
    const std::string key = keyOf(style.font + '|' + text.text,
                                  {style.size, style.wrapWidth, static_cast<double>(style.align), scale});
    const auto make = [&] { return assets_.fonts().rasterise(text.text, style, scale); };
    return canvas_.draw(rasters_.get(key, make), placement);
}

/// A small picture that is drawn enlarged, like a digit on a big card, would blur in the screen's own
/// variant. Large ones are only ever enlarged for a moment, and would stall it.
const PictureSource* Renderer::sourceOf(const PictureFile& picture, const Placement& placement) {
    constexpr int smallSidePixels = 100;
    PictureLibrary& library = assets_.pictures();
    const PictureSource* usual = library.find(picture);
    if (!usual || std::max(usual->size.width, usual->size.height) > smallSidePixels) return usual;
    const bool isEnlarged = rasterScale(placement) > view_.a;
    const PictureSource* sharpest = isEnlarged ? library.findSharpest(picture) : nullptr;
    return sharpest ? sharpest : usual;
}

/// Null for a picture that is missing or late.
const Sprite* Renderer::spriteOf(const PictureFile& picture, const Placement& placement) {
    PictureLibrary& library = assets_.pictures();
    const PictureSource* source = sourceOf(picture, placement);
    if (!source) return nullptr;
    const int halvings = halvingsFor(source->size, placement.pixelSize());
    const std::string key = spriteKey(*source, placement);
    const auto make = [&library, file = source->file, halvings, closing = closing_.get_token()] {
        return reduced(library.decode(file, closing), halvings);
    };
    const Sprite* sprite =
        mayBeLate(picture, placement) ? pictures_.getWhenReady(key, make) : &pictures_.get(key, make);
    if (!sprite) complete_ = false;
    if (sprite && !sprite->texture) library.discard(picture);
    return sprite;
}

std::string Renderer::spriteKey(const PictureSource& source, const Placement& placement) {
    return keyOf(source.identity, {static_cast<double>(halvingsFor(source.size, placement.pixelSize()))});
}

/// Nobody misses a picture that has only begun to fade in, but a stall is felt. The same goes for those that
/// span the screen: they all fade or slide in, and take longer to decode than a frame lasts. A picture from
/// outside may take as long as its time limit.
bool Renderer::mayBeLate(const PictureFile& picture, const Placement& placement) const {
    constexpr double faintAlpha = 0.3;
    const bool spansScreen = placement.bounds.width() >= screen_.viewable.width;
    const bool fromOutside = picture.folder == Folder::Documents;
    return pace_ == Pace::Live &&
           (placement.alpha < faintAlpha || spansScreen || fromOutside || !isInSight(placement));
}

/// Pixels per content unit. It changes in steps, or a text that grows would be rasterised for every frame.
double Renderer::rasterScale(const Placement& placement) const {
    const double screenScale = view_.a;
    const Size zoom = placement.toPixels.sides({1, 1}) * (1 / screenScale);
    return screenScale * std::exp2(doublingsFor(zoom, -2, 1));
}

void Renderer::trimCaches() {
    const Size pixels = screen_.pixels.asSize();
    const double screenBytes = pixels.width * pixels.height * sizeof(Pixel);
    pictures_.endFrame(static_cast<std::size_t>(pictureBudgetScreens * screenBytes));
    rasters_.endFrame(static_cast<std::size_t>(rasterBudgetScreens * screenBytes));
}

}  // namespace plumora
