#pragma once

#include "platform/platform.h"

namespace plumora {

/// What runs a game: it owns the platform's services, feeds them time and input, and outlives the game.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual Platform& platform() = 0;
};

}  // namespace plumora
