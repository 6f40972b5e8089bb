#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace plumora {
namespace {

// What the caches may keep, in multiples of the screen's own pixels.
constexpr double pictureBudgetScreens = 8;
constexpr double rasterBudgetScreens = 1;

/// How many times artwork is to be doubled, or halved when negative, to be drawn at `zoom`. Filtering mixes
/// only neighbouring pixels, so it turns jagged below half size, and soft much above full size.
int doublingsFor(Size zoom, int fewest, int most) {
    constexpr double toleratedExcess = 0.15;  // Artwork may be stretched by about a tenth.
    const double doublings = std::ceil(std::log2(std::max(zoom.width, zoom.height)) - toleratedExcess);
    return static_cast<int>(std::clamp<double>(doublings, fewest, most));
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

void Renderer::draw(std::initializer_list<const Stage*> stages) {
    view_ = screen_.toPixels(canvas_.size());
    canvas_.clear(view_(screen_.visible));
    for (const Stage* stage : stages) {
        for (const ShownObject& shown : stage->shown()) {
            const DisplayObject& object = shown.object;
            const Rect bounds = object.contentRect();
            if (intersection(shown.toScreen(bounds), screen_.visible).empty() || bounds.empty()) continue;
            const Placement placement{bounds, object.mask, view_ * shown.toScreen, object.tint, shown.alpha};
            std::visit([&](const auto& content) { paint(content, placement); }, object.content);
        }
    }
    trimCaches();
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
    constexpr int mostHalvings = 4;
    const PictureSource* source = assets_.pictures().find(picture);
    if (!source) return;
    const Size shown = placement.pixelSize();
    const Size zoom{shown.width / source->size.width, shown.height / source->size.height};
    const int halvings = -doublingsFor(zoom, -mostHalvings, 0);
    const auto make = [&] { return reduced(assets_.pictures().decode(*source), halvings); };
    canvas_.draw(pictures_.get(keyOf(source->identity, {static_cast<double>(halvings)}), make), placement);
}

void Renderer::paint(const DisplayObject::Text& text, const Placement& placement) {
    const TextStyle& style = text.style;
    const double scale = rasterScale(placement);
    const std::string key = keyOf(style.font + '|' + text.text,
                                  {style.size, style.wrapWidth, static_cast<double>(style.align), scale});
    const auto make = [&] { return assets_.fonts().rasterise(text.text, style, scale); };
    canvas_.draw(rasters_.get(key, make), placement);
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
