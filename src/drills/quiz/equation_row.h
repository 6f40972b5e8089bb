#pragma once

#include "game/facts/fact.h"
#include "shell/shell.h"

namespace plumora {

/// A question in chalk, with an empty slot in place of its answer.
class EquationRow {
public:
    EquationRow(Node equationGroup, Fact question, Shell& shell);

    const Node& node() const { return equationGroup_; }
    /// The centre of the slot, on screen.
    Vec2 blankPosition() const { return underlineThreeImage_.localToScreen(); }
    void hideBlank() const { underlineThreeImage_.hide(); }

private:
    Node equationGroup_;
    Node underlineThreeImage_;
};

}  // namespace plumora
