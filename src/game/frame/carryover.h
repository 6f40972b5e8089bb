#pragma once

#include <array>
#include <optional>

#include "game/sound/speech.h"
#include "shell/colors.h"
#include "shell/sound/channels.h"

namespace plumora {

/// The little that one game leaves to the next. None of it is saved.
struct Carryover {
    VoiceChannel voiceChannel;
    ChannelCounter currentPopChannel{balloonPops};
    ChannelCounter currentCountChannel{balloonCounts};
    ChannelCounter currentWrongChannel{wrongBuzzes};

    /// The balloons' colours, in the order that the last celebration shuffled them into.
    std::array<Color, 7> colorsTable{colors::red,   colors::blue, colors::purple, colors::orange,
                                     colors::green, colors::pink, colors::yellow};

    /// How long the latest wrong pair stayed up. Face-up picks wait as long before they are judged.
    Duration showCardsDelay{};
    /// The place of the card that the latest hint showed.
    std::optional<int> prevWiggle;
};

}  // namespace plumora
