/*
 * Rewrites a keyboard event's name in place through a fixed table, so that the listeners after it
 * see a controller's key; names outside the table pass unchanged.
 */
#include "shell/keys/simulator_controller.h"

#include <array>
#include <string_view>
#include <utility>

namespace plumora::simulatorController {

void rename(KeyEvent& event) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 17> controllerNames{{
        {"1", "up"},
        {"2", "down"},
        {"3", "left"},
        {"4", "right"},
        {"a", "buttonA"},
        {"b", "buttonB"},
        {"x", "buttonX"},
        {"y", "buttonY"},
        {"0", "buttonMode"},
        {"6", "leftShoulderButton1"},
        {"7", "leftShoulderButton2"},
        {"8", "rightShoulderButton1"},
        {"9", "rightShoulderButton2"},
        {"l", "leftJoyStickButton"},
        {"r", "rightJoyStickButton"},
        {"[", "buttonSelect"},
        {"]", "buttonStart"},
    }};
    // The loop runs on after a match, which is harmless while no controller name is also a
    // keyboard name: "b" becomes "buttonB", and no later entry matches that.
    for (const auto& [keyboardName, controllerName] : controllerNames) {
        if (event.keyName == keyboardName) event.keyName = controllerName;
    }
}

}  // namespace plumora::simulatorController
