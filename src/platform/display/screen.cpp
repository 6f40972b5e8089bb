#include "platform/display/screen.h"

#include <algorithm>

namespace plumora {
namespace {

/// A screen of nearly the content's shape is filled. A narrow one may cut no more off the sides than the
/// longest such screen cuts off the top and the bottom; a square one would hide whole cards.
bool isFilled(const ContentConfig& content, Size screen) {
    const double aspect = screen.width / screen.height;
    const double contentAspect = content.size.width / content.size.height;
    return aspect <= content.fitAboveAspect &&
           contentAspect / aspect <= content.fitAboveAspect / contentAspect;
}

std::string suffixFor(const ContentConfig& content, double scale) {
    std::string text;
    for (const auto& suffix : content.suffixes) {
        if (scale >= suffix.fromScale) text = suffix.text;
    }
    return text;
}

}  // namespace

Screen Screen::fit(const ContentConfig& content, PixelSize pixels) {
    const Size area = content.size;
    const Size screen = pixels.asSize();
    const auto [fitting, filling] = std::minmax({screen.width / area.width, screen.height / area.height});
    const double scale = isFilled(content, screen) ? filling : fitting;

    const Vec2 centre{area.width / 2, area.height / 2};
    const Size shown{std::min(screen.width / scale, std::max(area.width, content.widestPicture)),
                     std::min(screen.height / scale, area.height)};
    return {.pixels = pixels,
            .scale = scale,
            .visible = Rect::around(centre, shown),
            .viewable = {std::min(shown.width, area.width), shown.height},
            .safeArea = Rect::around(centre, shown * (1 - 2 * content.safeInset)),
            .imageSuffix = suffixFor(content, scale)};
}

Transform Screen::toPixels(PixelSize output) const {
    const Size size = output.asSize();
    const double zoom = std::min(size.width / visible.width(), size.height / visible.height());
    return Transform::place({size.width / 2, size.height / 2}, 0, {zoom, zoom}, visible.centre());
}

}  // namespace plumora
