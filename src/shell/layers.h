#pragma once

#include "platform/display/node.h"

namespace plumora {

/// The groups that last the whole run, in their first stacking order. Whoever shows one raises it; whatever a
/// game puts on the stage starts above them all.
struct Layers {
    explicit Layers(Node root) : stage(std::move(root)) {}

    Node stage;
    Node background = stage.addGroup();
    Node underlineGroup = stage.addGroup();
    Node chooseOperationButtons = stage.addGroup();
    Node chooseMatchButtons = stage.addGroup();
    Node chooseRangeButtons = stage.addGroup();
    Node chooseGameButtons = stage.addGroup();
    Node chooseModeButtons = stage.addGroup();
    Node parentsMenuGroup = stage.addGroup();
    Node rateWindowGroup = stage.addGroup();
    Node explosions = stage.addGroup();
    Node parentalGateGroup = stage.addGroup();
};

}  // namespace plumora
