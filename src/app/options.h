#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/settings.h"
#include "shell/version.h"

namespace plumora {

/// All that one run is set up with: the build's records, with the command line's changes.
struct Options {
    PlatformConfig platform;
    VersionInfo version;
    AppSettings settings;
    std::int64_t epoch = 1'700'000'000;  ///< The headless host's wall clock at the start, in seconds.
};

enum class HostKind { Window, Headless };

/// Ends a program before it has begun: with its help text, or with one line on what is wrong.
struct EarlyExit : std::runtime_error {
    EarlyExit(const std::string& message, int status) : std::runtime_error(message), status(status) {}

    int status;
};

/// What the build and the device say of themselves before the command line has its say. A build may be made
/// for a store, and a device may report a system or a model, that the game does not tell apart; the command
/// line names only those it does. Each that is empty is this build's store, or the desktop's.
struct Origin {
    std::optional<std::string> store;
    std::optional<std::string> platformName;
    std::optional<std::string> model;
};

/// `arguments` leave out the program's name. Throws `EarlyExit`.
Options parseOptions(const std::vector<std::string>& arguments, HostKind host, const Origin& origin = {});

/// The frame of both programs' `main`: runs `body`, and turns a failure into one line and an exit status.
int runProgram(int argc, char** argv, HostKind host, const std::function<void(const Options&)>& body);

}  // namespace plumora
