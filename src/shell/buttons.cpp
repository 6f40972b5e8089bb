/*
 * Places the back and home buttons in the safe top corners, with other pictures and offsets on a
 * television, and passes touches on together with the button's identity. The back button is made
 * once, hidden, and then faded in and out.
 */
#include "shell/buttons.h"

namespace plumora {
namespace {

constexpr Picture roundBack{"Images/UI/selectScreenBackButton.png", {52, 52}};
constexpr Picture roundHome{"Images/UI/homeButton.png", {52, 52}};
constexpr Picture remoteBack{"Images/UI/fireTVBackButton.png", {100, 46}};
constexpr Picture remoteHome{"Images/UI/fireTVHomeButton.png", {100, 46}};

}  // namespace

// `isTelevision_` must be initialised before `backButton_`, which chooses its picture by it.
// `metrics` is kept by reference and must outlive this object.
Buttons::Buttons(Timeline& timeline, const Node& stage, const Metrics& metrics, const Variant& variant,
                 Listener buttonTouched)
    : scope_(timeline),
      metrics_(metrics),
      isTelevision_(variant.isTelevision()),
      buttonTouched_(std::move(buttonTouched)),
      backButton_(isTelevision_ ? stage.addImage(remoteBack).setPosition(metrics.safeTopLeft + Vec2{20, 6})
                                : stage.addImage(roundBack).setPosition(metrics.safeTopLeft + Vec2{27, 20})) {
    connect(backButton_.hide(), {ButtonName::Back});
}

Node Buttons::connect(Node node, Button button) {
    // The scope knows a listener by its lambda expression, so connecting the same node again with
    // another button keeps the first one.
    scope_.onTouch(node, [this, button](TouchEvent& touch) { buttonTouched_(button, touch); });
    return node;
}

Node Buttons::addHome(const Node& parent, ButtonName name) {
    if (!isTelevision_) return addRoundHome(parent, name);
    return connect(parent.addImage(remoteHome).setPosition(metrics_.safeTopRight + Vec2{-23, 6}), {name});
}

Node Buttons::addRoundHome(const Node& parent, ButtonName name) {
    return connect(parent.addImage(roundHome).setPosition(metrics_.safeTopRight + Vec2{-27, 20}), {name});
}

void Buttons::showBack(Duration time) {
    scope_.tween(backButton_, fadeIn(time));
}

void Buttons::hideBack() {
    scope_.tween(backButton_, fadeOut());
}

}  // namespace plumora
