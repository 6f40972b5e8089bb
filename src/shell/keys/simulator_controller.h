#pragma once

#include "platform/input/events.h"

namespace plumora::simulatorController {

/// Gives some keyboard keys the names of a game controller's, for trying controller builds without one.
void rename(KeyEvent& event);

}  // namespace plumora::simulatorController
