#pragma once

#include <array>
#include <span>

#include "parents/gate/gate_keypad.h"
#include "platform/time/scope.h"
#include "shell/fonts.h"
#include "shell/layers.h"

namespace plumora {

/// What the parental gate looks like. It is built once, hidden.
class GateView {
public:
    /// Without a hand for keys, a close mark stands beside the panel.
    GateView(Timeline& timeline, const Layers& layers, const Fonts& fonts, bool isCursorBuild);

    const Node& gateBG() const { return gateBG_; }
    const Node& key(int digit) const { return gateNumberButtons_.at(digit); }

    void show(const GateDigits& challenge);
    void hide();
    void showEntry(std::span<const int> digits) const;
    void shakeHead(Scope& owner, Callback onStill) const;

    void showCursor();
    void pointAt(int digit) const;

private:
    void addTexts(const Fonts& fonts);
    void addKeypad(const Fonts& fonts);

    Scope scope_;
    Node gateBG_;
    Node parentalGateGroup_;
    Node gateNumberWords_;
    std::array<Node, 3> gateNumbers_;
    std::array<Node, 10> gateNumberButtons_;
    Node gateCursor_;
};

}  // namespace plumora
