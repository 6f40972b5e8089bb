#pragma once

#include <optional>
#include <string>

#include "platform/display/assets.h"
#include "platform/display/node.h"
#include "shell/colors.h"

namespace plumora {

/// A text of the menus and the score screen: where it stands and how it looks.
struct Label {
    Vec2 position;
    double size = 0;
    Color color = colors::white;
    /// How much higher its bounds stand on Android, to make up for the blank room in that face. Without a
    /// value, exactly as much as it takes.
    std::optional<double> androidLift;
    double wrapWidth = 0;
    Align align = Align::Left;
};

/// The game's three faces, under the names that the device knows them by.
class Fonts {
public:
    Fonts(Assets& assets, bool isAndroid);

    /// A text in the rounded face of the captions and menus.
    Node addLabel(const Node& parent, std::string text, const Label& label) const;
    /// Chalk on the board.
    TextStyle chalk(double size) const { return {chalkFont_, size}; }
    /// Clear figures for counters and clocks.
    TextStyle dimbo(double size) const { return {dimboFont_, size}; }

private:
    bool isAndroid_;
    std::string dynamicFont_;
    std::string chalkFont_;
    std::string dimboFont_;
};

}  // namespace plumora
