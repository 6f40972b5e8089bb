#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/cards/glyphs.h"
#include "shell/buttons.h"
#include "shell/keys/key.h"
#include "shell/sound/channels.h"
#include "shell/sound/clips.h"

namespace plumora {

/// A kind of button, and the focus frame that fits around it.
struct ButtonShape {
    Size size;
    Picture focusFrame;
    double scale = 1;
    double pulseScale = 1.125;
};

struct ChooseButton {
    Button button;
    std::string_view file;
    ButtonShape shape;
    Vec2 position;
    Clip voice;
    Glyphs label;
};

/// Where the arrows lead from one button, by button number from 1; 0 where nothing moves.
struct FocusLinks {
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;

    constexpr int toward(Direction direction) const {
        if (isVertical(direction)) return direction == Direction::Up ? up : down;
        return direction == Direction::Left ? left : right;
    }
};

/// Where a button's name is spoken.
struct VoiceChannels {
    Channel press = Channel::ButtonName;
    Channel firstFocus = Channel::ButtonName;
    Channel focusMove = Channel::ButtonName;
};

/// All that tells one choose screen from another.
struct ChoosePage {
    std::string_view caption;
    std::string_view secondCaption;
    std::vector<ChooseButton> buttons;
    std::span<const FocusLinks> focusOrder;
    VoiceChannels channels;
    /// In a crowd of small buttons the frame is easily lost, so each move shows it at its brightest.
    bool isGrid = false;
};

}  // namespace plumora
