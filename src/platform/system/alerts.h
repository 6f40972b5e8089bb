#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/time/scope.h"

namespace plumora {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Alerts stand over the stage, one at a time, and take all input; the game goes on beneath them.
class Alerts {
public:
    /// `onClick` gets the number of the pressed button, from 1. The alert goes away with `owner`.
    Task show(Scope& owner, Alert alert, std::function<void(int button)> onClick = {});
};

}  // namespace plumora
