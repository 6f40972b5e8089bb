/*
 * Builds the page for a screen state, slides its layer in while the former layer slides out, and
 * keeps captions, home and back buttons in step. On a cursor build it also creates a MenuFocus,
 * which refers to page_ and holds the button nodes. The order inside open matters: the old focus
 * has to go before page_ is replaced, and the old layer has to be sent away before layer_ names
 * the new one.
 */
#include "menus/choose/choose_screens.h"

#include <algorithm>

#include "menus/choose/button_pages.h"
#include "menus/choose/range_page.h"
#include "menus/choose/screen_flow.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr double parkingX = 800;
constexpr double exitX = 900;

constexpr double captionMargin = 20;
constexpr double secondCaptionY = halfH + 80;

Label captionAt(double y) {
    return {.position = {halfW, y}, .size = 17, .androidLift = 40};
}

ChoosePage pageFor(ScreenState screen, const GameSelection& selection) {
    switch (screen) {
        case ScreenState::Operation: return operationPage();
        case ScreenState::ChooseGame: return chooseGamePage();
        case ScreenState::Match: return matchPage(selection);
        case ScreenState::Range: return rangePage(selection);
        default: return modePage(selection);
    }
}

}  // namespace

ChooseScreens::ChooseScreens(Shell& shell)
    : shell_(shell),
      scope_(shell.timeline),
      homeMenuButton_(shell.buttons.addHome(shell.layers.stage, ButtonName::MenuHome).hide()),
      chooseText_(
          shell.fonts.addLabel(shell.layers.stage, "", captionAt(shell.metrics.screenOriginY + captionMargin))
              .hide()),
      chooseTwoText_(shell.fonts.addLabel(shell.layers.stage, "", captionAt(secondCaptionY)).hide()) {
    using enum ScreenState;
    for (const ScreenState screen : {Operation, ChooseGame, Range, Match, Mode})
        layerOf(screen).setX(parkingX).hide();
}

void ChooseScreens::open(ScreenState screen, const GameSelection& selection, Heading heading) {
    // Going back from the choose-game screen, its layer slides out at full opacity; every other
    // slide fades. This is read first because slideOut empties layer_.
    const bool keepsOpacity = layer_ == shell_.layers.chooseGameButtons && heading == Heading::Backward;
    slideOut(heading, !keepsOpacity);

    // The page may be replaced only after slideOut has destroyed the old focus, whose destructor
    // still reads the old page to reset a button's scale.
    page_ = pageFor(screen, selection);
    showCaptions();
    const bool isTop = screen == topScreen(shell_.variant.showSubtraction);
    scope_.tween(homeMenuButton_.toFront(), isTop ? fadeOut() : fadeIn());
    shell_.buttons.showBack();

    // A forward move starts the new layer at 800 and brings it to 0 while the old one goes to
    // -900; a backward move mirrors both.
    layer_ = layerOf(screen).toFront().setX(heading == Heading::Forward ? parkingX : -parkingX);
    scope_.tween(layer_, {.x = 0, .alpha = 1});
    std::vector<Node> buttons = addButtons();
    // The focus keeps a reference to page_, so page_ must not be changed while the focus lives.
    if (shell_.variant.isCursorBuild()) focus_.emplace(shell_, page_, std::move(buttons));

    shell_.screen.chooseScreenSliding(screen, scope_, slideTime);
}

void ChooseScreens::closeForGame() {
    slideOut(Heading::Forward);
    hideFurniture();
}

void ChooseScreens::closeForTitle() {
    // The layer is emptied here without a tween, and before leave, which lets go of it.
    layer_.hide().removeChildren();
    leave();
    hideFurniture();
}

std::optional<Button> ChooseScreens::focusedButton() const {
    return focus_ ? std::optional{focus_->currentCursorSelect()} : std::nullopt;
}

void ChooseScreens::speakName(Button button) const {
    // The whole button is compared, id included, so range buttons that share a name are told
    // apart. A button that is not on the page stays silent.
    const auto pressed = std::ranges::find(page_.buttons, button, &ChooseButton::button);
    if (pressed != page_.buttons.end()) shell_.sounds.play(pressed->voice, page_.channels.press);
}

const Node& ChooseScreens::layerOf(ScreenState screen) const {
    switch (screen) {
        case ScreenState::Operation: return shell_.layers.chooseOperationButtons;
        case ScreenState::ChooseGame: return shell_.layers.chooseGameButtons;
        case ScreenState::Match: return shell_.layers.chooseMatchButtons;
        case ScreenState::Range: return shell_.layers.chooseRangeButtons;
        default: return shell_.layers.chooseModeButtons;
    }
}

std::vector<Node> ChooseScreens::addButtons() const {
    std::vector<Node> nodes;
    for (const ChooseButton& button : page_.buttons) {
        // Picture and label share a group, so scaling the group scales both. The groups are
        // returned in page order, and MenuFocus relies on that to use one index for page and
        // nodes.
        const Node node = layer_.addGroup().setPosition(button.position).setScale(button.shape.scale);
        shell_.buttons.connect(node.addImage(Picture{button.file, button.shape.size}), button.button);
        addGlyphs(node, button.label);
        nodes.push_back(node);
    }
    return nodes;
}

void ChooseScreens::showCaptions() {
    chooseText_.setText(std::string{page_.caption}).show().toFront();
    // Without a second caption the label is left to the fade that leave has already started.
    if (page_.secondCaption.empty()) return;
    scope_.tween(chooseTwoText_.setText(std::string{page_.secondCaption}).toFront(), fadeIn());
}

void ChooseScreens::slideOut(Heading heading, bool fades) {
    // The callback holds its own copy of the layer because leave empties layer_ at once, long
    // before the slide ends. The buttons stay until then, so they are seen sliding away.
    scope_.tween(layer_, {.x = heading == Heading::Forward ? -exitX : exitX, .alpha = fades ? 0 : 1},
                 [layer = layer_] { layer.removeChildren(); });
    leave();
}

void ChooseScreens::leave() {
    // Destroying the focus resets the scale of its button, so it must happen while page_ still
    // describes that button.
    focus_.reset();
    layer_ = {};
    scope_.tween(chooseTwoText_, fadeOut());
}

void ChooseScreens::hideFurniture() {
    scope_.tween({chooseText_, homeMenuButton_}, fadeOut());
    shell_.buttons.hideBack();
}

}  // namespace plumora
