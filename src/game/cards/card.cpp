/*
 * Shows one side of a card at a time: `setPaper` strips the old paper, digits and shadow, and
 * `showBack` or `showFace` builds on the bare groups. The root group and the touch area outlast
 * the change, so handles to them stay good when the card turns.
 */
#include "game/cards/card.h"

#include <cmath>

#include "game/cards/glyphs.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Picture shadowPicture{"Images/cardShadow.png", {92, 110}};
constexpr Vec2 shadowOffset{3.1, 4.75};
constexpr double shadowAlpha = 0.75;

/// In card widths and heights from the card's centre.
constexpr Vec2 handOffset{0.37, 0.5};

}  // namespace

void Card::showBack(Picture back, double scale) {
    setPaper(back, {scale, scale});
}

void Card::showFace(const CardFace& face, const SideStyle& style) {
    setPaper(style.paper, style.scale);
    const auto* fact = std::get_if<Fact>(&face);
    // A lone number may be nudged; an equation stays where its style puts it.
    const double offsetX = !fact && style.nudgesOnes ? numberOffsetX(valueOf(face)) : 0;
    textGroup_ = addGlyphs(node_, fact ? equationGlyphs(*fact) : numberGlyphs(valueOf(face)))
                     .setPosition({offsetX, style.offsetY})
                     .setScale(style.scale.digits);
}

void Card::addShadow() {
    removeShadow();
    // Takes the digits' scale from the side now shown, so a side must be set first. The shadow
    // lies outside `touchArea_`, behind the paper.
    shadow_ = node_.addGroup().setOuterOffset(shadowOffset).setScale(scale_.digits).toBack();
    shadow_.addImage(shadowPicture).setAlpha(shadowAlpha);
}

void Card::pop(Scope& scope, CardScale peak, CardScale rest) const {
    // The qualification is needed because the member `pop` hides the free function of that name.
    plumora::pop(scope, paper_, peak.paper, rest.paper);
    plumora::pop(scope, textGroup_, peak.digits, rest.digits);
    plumora::pop(scope, shadow_, peak.digits, rest.digits);
}

Vec2 Card::handSpot() const {
    // Measures a paper edge as drawn; `hypot` keeps the length right when the card is rotated. A
    // paper 100 by 200 on screen gives an offset of 37 and 100.
    const auto lengthOnScreen = [this](Vec2 edge) {
        const Vec2 span = paper_.localToScreen(edge) - paper_.localToScreen();
        return std::hypot(span.x, span.y);
    };
    return node_.localToScreen({handOffset.x * lengthOnScreen({paperSize_.width, 0}),
                                handOffset.y * lengthOnScreen({0, paperSize_.height})});
}

void Card::setPaper(Picture paper, CardScale scale) {
    for (const Node& part : {paper_, textGroup_, shadow_}) part.remove();
    paper_ = touchArea_.addImage(paper).setScale(scale.paper);
    paperSize_ = paper.size;
    scale_ = scale;
    frame = 0;
}

}  // namespace plumora
