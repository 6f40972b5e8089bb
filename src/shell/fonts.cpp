/*
 * Registers three faces under names that depend on the platform, and places labels in one of them.
 * The constructor hands the assets the same names that it keeps in its members, so each text style
 * built from them later refers to a registered face.
 */
#include "shell/fonts.h"

namespace plumora {
namespace {

constexpr double androidBlankEm = 4.6;

}  // namespace

Fonts::Fonts(Assets& assets, bool isAndroid)
    : isAndroid_(isAndroid),
      dynamicFont_(isAndroid ? "BigSky_1" : "Big Sky"),
      chalkFont_(isAndroid ? "erasdust" : "EraserDust"),
      dimboFont_(isAndroid ? "Dimbo Regular" : "Dimbo") {
    // Each scale lets the widest text of its face fit its place: "144 ÷ 12" on the board, "30 of 30" in its
    // box.
    assets.addFont({.name = dynamicFont_,
                    .file = "Fonts/Quicksand-Bold.ttf",
                    .lowerByEm = -0.04,
                    .blankAboveEm = isAndroid ? androidBlankEm : 0});
    assets.addFont(
        {.name = chalkFont_, .file = "Fonts/CabinSketch-Bold.ttf", .scale = 0.86, .lowerByEm = 0.07});
    assets.addFont({.name = dimboFont_, .file = "Fonts/AndikaNewBasic-Bold.ttf", .scale = 0.76});
}

Node Fonts::addLabel(const Node& parent, std::string text, const Label& label) const {
    // A label's own lift counts on Android alone. Without one, a label of size 20 moves up by 20 *
    // 4.6 / 2 = 46 units there, and by 0 elsewhere.
    const double lift = isAndroid_ ? label.androidLift.value_or(label.size * androidBlankEm / 2) : 0;
    return parent.addText(std::move(text), {dynamicFont_, label.size, label.wrapWidth, label.align})
        .setPosition(label.position - Vec2{0, lift})
        .setTint(label.color);
}

}  // namespace plumora
