#pragma once

#include <memory>

#include "platform/host/host.h"

namespace plumora {

/// Runs a game in a window, with speakers, in real time.
class WindowHost final : public Host {
public:
    /// Throws `std::runtime_error` when there is no display: a line for the player, and one of detail.
    explicit WindowHost(const PlatformConfig& config);
    ~WindowHost() override;

    Platform& platform() override;

    /// Plays until the window is closed or the process is told to end.
    void run();
    /// One round of `run`, without the waiting: takes the input, runs `ticks` unless the window is minimised,
    /// and draws if anything has changed. False when it is time to end.
    bool step(int ticks = 1);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace plumora
