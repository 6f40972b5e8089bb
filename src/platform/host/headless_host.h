#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/journal.h"
#include "platform/host/host.h"

namespace plumora {

/// A picture or a text that can be seen.
struct SceneNode {
    std::string image;  ///< Without the resolution suffix; empty for a text.
    std::string text;
    Vec2 centre;  ///< On screen.
    Size size;    ///< As scaled, unrotated.
    double alpha = 1;
};

struct LoggedEvent {
    Duration time{};
    JournalEntry entry;
};

/// Runs a game without a window or speakers, on a virtual clock. The same input always gives the same game.
class HeadlessHost final : public Host {
public:
    /// `epoch` is the wall clock at the start, in seconds.
    HeadlessHost(const PlatformConfig& config, std::int64_t epoch,
                 Mixer::Output sound = Mixer::Output::Loopback);
    ~HeadlessHost() override;

    Platform& platform() override;

    /// Lets time pass: as fast as possible, but in real time while a request is in flight.
    void wait(Duration span);
    void touch(TouchPhase phase, Vec2 position);
    void key(KeyEvent event);
    void axis(const AxisEvent& event);
    /// Presses a button, from 1, of the open alert; false when there is no such button.
    bool answerAlert(int button);

    /// Every picture and text whose alpha on screen is above 0, bottom first.
    std::vector<SceneNode> scene() const;
    /// What has happened since the last call.
    std::vector<LoggedEvent> takeLog();
    /// Writes the screen as a PNG file.
    bool shot(const std::filesystem::path& file);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plumora
