#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host/headless_host.h"

namespace plumora {

/// What `scene` tells of the game besides its stage.
struct GameStatus {
    std::string state;
    bool buttonsActive = false;
};

/// The command language of plumora-drive.
class Driver {
public:
    Driver(HeadlessHost& host, std::function<GameStatus()> status)
        : host_(host), status_(std::move(status)) {}

    /// Runs one command and answers with one line of JSON, without a line break. A command that cannot be
    /// read is answered with "error" and changes nothing.
    std::string execute(std::string_view line);

private:
    HeadlessHost& host_;
    std::function<GameStatus()> status_;
};

}  // namespace plumora
