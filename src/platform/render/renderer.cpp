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

Renderer::Renderer(SDL_Renderer& target, AssetLibrary& assets, const Screen& screen)
    : assets_(assets), screen_(screen), canvas_(target), pictures_(target), rasters_(target) {}

void Renderer::draw(std::initializer_list<const Stage*> stages, Pace pace) {
    pace_ = pace;
    complete_ = true;
    view_ = screen_.toPixels(canvas_.size());
    window_ = view_(screen_.visible);
    const std::vector<Item> items = place(stages);
    const bool hasBackground = !items.empty() && startWithBackground(items.front());
    if (!hasBackground) canvas_.clear(window_);
    for (const Item& item : std::span{items}.subspan(hasBackground ? 1 : 0)) {
        if (isInSight(item.placement)) {
            std::visit([&](const auto& content) { paint(content, item.placement); }, item.content);
        } else if (const auto* picture = std::get_if<PictureFile>(&item.content);
                   picture && pace == Pace::Live) {
            spriteOf(*picture, item.placement);  // What waits beside the screen is about to slide in.
        }
    }
    trimCaches();
}

std::vector<Renderer::Item> Renderer::place(std::initializer_list<const Stage*> stages) const {
    std::vector<Item> items;
    for (const Stage* stage : stages) {
        for (const auto& [object, toScreen, alpha] : stage->shown()) {
            const Placement placement{object.contentRect(), object.mask, view_ * toScreen, object.tint,
                                      alpha};
            if (!placement.bounds.empty()) items.push_back({object.content, placement});
        }
    }
    return items;
}

bool Renderer::isInSight(const Placement& placement) const {
    return !intersection(placement.toPixels(placement.bounds), window_).empty();
}

/// The picture at the bottom has the most pixels and hardly ever changes. So it is scaled once, and after
/// that copied pixel for pixel, which also spares clearing the frame.
bool Renderer::startWithBackground(const Item& bottom) {
    const auto* picture = std::get_if<PictureFile>(&bottom.content);
    const PictureSource* source = picture ? assets_.pictures().find(*picture) : nullptr;
    if (!source) return false;
    const Background wanted{source->identity, bottom.placement, window_};
    if (background_ != wanted) {
        background_ = wanted;
        backgroundFrame_ = canvas_.record([&] {
            canvas_.clear(window_);
            paint(*picture, bottom.placement);
        });
        if (!complete_) background_.reset();
    }
    if (backgroundFrame_) canvas_.replay(*backgroundFrame_, window_);
    return backgroundFrame_ != nullptr;
}

void Renderer::paint(const DisplayObject::Rectangle& rectangle, const Placement& placement) {
    if (placement.upright() && rectangle.cornerRadius == 0) return canvas_.fill(placement);
    const double scale = rasterScale(placement);
    const double width = std::ceil(placement.bounds.width() * scale);
    const double height = std::ceil(placement.bounds.height() * scale);
    const double radius = rectangle.cornerRadius * scale;
    const auto make = [&] {
        return Artwork{Bitmap::roundedRectangle({static_cast<int>(width), static_cast<int>(height)}, radius)};
    };
    canvas_.draw(rasters_.get(keyOf({}, {width, height, radius}), make), placement);
}

void Renderer::paint(const PictureFile& picture, const Placement& placement) {
    if (const Sprite* sprite = spriteOf(picture, placement)) canvas_.draw(*sprite, placement);
}

void Renderer::paint(const DisplayObject::Text& text, const Placement& placement) {
    const TextStyle& style = text.style;
    const double scale = rasterScale(placement);
    const std::string key = keyOf(style.font + '|' + text.text,
                                  {style.size, style.wrapWidth, static_cast<double>(style.align), scale});
    const auto make = [&] { return assets_.fonts().rasterise(text.text, style, scale); };
    canvas_.draw(rasters_.get(key, make), placement);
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
    const std::string key = keyOf(source->identity, {static_cast<double>(halvings)});
    const auto make = [&library, file = source->file, halvings] {
        return reduced(library.decode(file), halvings);
    };
    const Sprite* sprite =
        mayBeLate(placement) ? pictures_.getWhenReady(key, make) : &pictures_.get(key, make);
    if (!sprite) complete_ = false;
    if (sprite && !sprite->texture) library.discard(picture);
    return sprite;
}

/// Nobody misses a picture that has only begun to fade in, but a stall is felt. The same goes for those that
/// span the screen: they all fade or slide in, and take longer to decode than a frame lasts.
bool Renderer::mayBeLate(const Placement& placement) const {
    constexpr double faintAlpha = 0.3;
    const bool spansScreen = placement.bounds.width() >= screen_.viewable.width;
    return pace_ == Pace::Live && (placement.alpha < faintAlpha || spansScreen || !isInSight(placement));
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
