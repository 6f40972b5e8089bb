/*
 * Lays out an alert as display nodes over a dimmed screen and turns touches and keys into the
 * index of the pressed button. The constructor stacks title, message and buttons downwards, each
 * part starting where the last one ended, so the paper behind them can be sized only at the end.
 * Touches and keys move one shared focus, which shows in the buttons' tints. A press is only
 * reported; taking the panel down is left to its owner.
 */
#include "platform/system/alert_panel.h"

#include <algorithm>

namespace plumora {
namespace {

// In content units.
constexpr double cardWidth = 320;
constexpr double cardRadius = 16;
constexpr double margin = 18;
constexpr double innerWidth = cardWidth - 2 * margin;
constexpr double gap = 10;
constexpr double shadowDrop = 4;
constexpr double buttonHeight = 38;
constexpr double buttonRadius = 12;
constexpr double titleSize = 19;
constexpr double bodySize = 14;

constexpr double dimAlpha = 0.55;
constexpr double shadowAlpha = 0.3;
constexpr Color black{0, 0, 0};
constexpr Color white{255, 255, 255};
constexpr Color paper{255, 252, 244};
constexpr Color ink{52, 48, 62};
constexpr Color accent{20, 132, 196};
constexpr Color paleAccent{220, 237, 247};

/// Puts a paragraph on the card at `top`, and returns where the next one may begin.
double addParagraph(const Node& card, const std::string& text, double size, double top) {
    if (text.empty()) return top;
    const Node node = card.addText(text, {std::string{systemFontBold}, size, innerWidth, Align::Centre});
    return node.setAnchor({0.5, 0}).setY(top).setTint(ink).bounds().bottom + gap;
}

void addPaper(const Node& card, double height) {
    const auto addSheet = [&] {
        return card.addRectangle({cardWidth, height}, cardRadius).setY(height / 2).toBack();
    };
    // Each sheet goes to the back as it is made, so the shadow, made second, ends up behind the
    // paper.
    addSheet().setTint(paper);
    addSheet().setTint(black).setAlpha(shadowAlpha).moveBy({0, shadowDrop});
}

}  // namespace

AlertPanel::AlertPanel(const Node& parent, const Rect& screen, const Alert& alert)
    : root_(parent.addGroup().setPosition(screen.centre())) {
    root_.addRectangle({screen.width(), screen.height()}).setTint(black).setAlpha(dimAlpha);
    const Node card = root_.addGroup();
    const double messageTop = addParagraph(card, alert.title, titleSize, margin);
    const double buttonsTop = addParagraph(card, alert.message, bodySize, messageTop) + gap / 2;
    addButtons(card, alert.buttons, buttonsTop);
    addPaper(card, buttonsTop + buttonHeight + margin);
    card.centreOnChildren();
    focus(0);
}

std::optional<int> AlertPanel::touch(const TouchEvent& event) {
    const auto under = buttonAt(event.position);
    if (event.phase == TouchPhase::Began) {
        held_ = under;
        focus(under.value_or(focused_));
    }
    if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) return std::nullopt;
    // Any other phase ends the touch, so the held button is forgotten even when nothing is
    // pressed. A press needs the touch to end on the button where it began; sliding off and back
    // still counts. Beginning and ending beside the buttons compares equal too, but gives nothing.
    const auto held = std::exchange(held_, std::nullopt);
    return event.phase == TouchPhase::Ended && held == under ? under : std::nullopt;
}

std::optional<int> AlertPanel::key(const KeyEvent& event) {
    if (event.phase != KeyPhase::Down) return std::nullopt;
    const std::string& name = event.keyName;
    if (name == "buttonA" || name == "select") return focused_;
    if (name == "buttonB" || name == "back") return 0;
    if (name == "left" || name == "up") focus(focused_ - 1);
    if (name == "right" || name == "down") focus(focused_ + 1);
    return std::nullopt;
}

void AlertPanel::addButtons(const Node& card, const std::vector<std::string>& labels, double top) {
    // One gap is added to the width so that each button can own a whole pitch. With two buttons
    // the pitch is (284 + 10) / 2 = 147, each is 137 wide, and their centres lie at -73.5 and
    // 73.5.
    const double pitch = (innerWidth + gap) / static_cast<double>(labels.size());
    Vec2 centre{(pitch - gap - innerWidth) / 2, top + buttonHeight / 2};
    for (const std::string& label : labels) {
        buttons_.push_back(
            {card.addRectangle({pitch - gap, buttonHeight}, buttonRadius).setPosition(centre),
             card.addText(label, {std::string{systemFontBold}, bodySize}).setPosition(centre)});
        centre.x += pitch;
    }
}

std::optional<int> AlertPanel::buttonAt(Vec2 position) const {
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        if (buttons_[index].face.screenBounds().contains(position)) return index;
    }
    return std::nullopt;
}

void AlertPanel::focus(int index) {
    // Stops at the first and last button instead of wrapping round. There must be at least one
    // button, or the clamp's bounds would cross.
    focused_ = std::clamp(index, 0, static_cast<int>(buttons_.size()) - 1);
    for (const Button& button : buttons_) {
        const bool hasFocus = &button == &buttons_[focused_];
        button.face.setTint(hasFocus ? accent : paleAccent);
        button.label.setTint(hasFocus ? white : ink);
    }
}

}  // namespace plumora
