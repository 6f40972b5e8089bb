#pragma once

#include "platform/display/node.h"
#include "shell/metrics.h"

namespace plumora {

/// The pieces that the gate and the rating window share.

inline constexpr std::string_view backdropFile = "Images/UI/backdrop.png";
inline constexpr Picture roundKeyPicture{"Images/UI/parentalGateButton.png", {52, 52}};

inline Node addDialogPanel(const Node& parent, double alpha) {
    constexpr Picture panel{"Images/UI/parentalGateBackground.png", {344, 312}};
    return parent.addImage(panel).setPosition(center).setTint({0, 0, 0}).setAlpha(alpha);
}

/// The mark only shows the way out: it lies where a touch on the backdrop closes the dialog.
inline void addCloseMark(const Node& parent, Vec2 crossOffset = {}) {
    constexpr Picture cross{"Images/UI/closeCross.png", {20, 20}};
    constexpr Vec2 position = center + Vec2{160, -144};
    parent.addImage(roundKeyPicture).setPosition(position).setScale(0.75).setTint({255, 0, 0});
    parent.addImage(cross).setPosition(position + crossOffset);
}

}  // namespace plumora
