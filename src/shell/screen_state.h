/*
 * Lists the states of the screen flow and gives each a text name by its position.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace plumora {

enum class ScreenState {
    Title,
    Operation,
    ChooseGame,
    Match,
    Range,
    Mode,
    Game,
    ParentsMenu,
    RateMenu,
    ParentalGate
};

constexpr std::string_view nameOf(ScreenState state) {
    // Must keep the order of the enumerators: `Game` is 6 and reads the seventh name, "game". An
    // index past the end throws instead of reading beyond the array.
    constexpr std::array<std::string_view, 10> names{"title",    "operation",   "chooseGame", "match",
                                                     "range",    "mode",        "game",       "parentsMenu",
                                                     "RateMenu", "parentalGate"};
    return names.at(static_cast<std::size_t>(state));
}

}  // namespace plumora
