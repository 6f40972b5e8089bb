#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/host/headless_host.h"
#include "shell/screen_state.h"
#include "support/temp_folder.h"

namespace plumora {

class App;

/// Somebody in front of the real game. All they know is what is seen and heard, and all they can do is touch
/// and press keys. A request that cannot be met, such as tapping a picture that is not there, throws.
class Player {
public:
    struct Setup {
        std::vector<std::string> options;      ///< As on the command line.
        Origin origin;                         ///< What the build and the device say of themselves.
        std::optional<std::string> savedData;  ///< What the saved file holds before the first launch.
        RatePromptValues ratePrompt;
        Mixer::Output sound = Mixer::Output::Loopback;
    };

    Player() : Player(Setup{}) {}
    explicit Player(Setup setup);
    ~Player();

    /// Ends the game and launches it again, with the same documents.
    void relaunch();

    // Time.
    Duration now() const;
    void wait(Duration span);
    /// Waits tick by tick.
    void waitUntil(const std::function<bool()>& condition, Duration limit = 60s);
    void waitForInput();
    void waitToSee(std::string_view name);

    // Acting.
    void touch(TouchPhase phase, Vec2 position);
    void tap(Vec2 position);
    void tap(std::string_view name) { tap(get(name).centre); }
    /// Presses and releases a key, named as on the remote, with its television code.
    void press(std::string_view keyName);

    // Looking. A name is a text, or a picture's file without folder and ending, such as "playArrow".
    ScreenState state() const;
    bool takesInput() const;
    std::vector<SceneNode> scene() const;
    std::vector<SceneNode> findAll(std::string_view name) const;
    bool sees(std::string_view name) const { return !findAll(name).empty(); }
    /// The topmost of that name.
    SceneNode get(std::string_view name) const;

    // Listening. A sound goes by its file without folder and ending, such as "flip".
    struct Heard {
        std::string sound;
        int channel = 0;
        Duration time{};
    };
    /// All since `forget`, oldest first.
    std::vector<Heard> heard();
    std::vector<Heard> heard(std::string_view sound);
    /// The links, alerts or missing files since `forget`.
    std::vector<std::string> logged(JournalEntry::Kind kind);
    void forget();
    /// What sounds at this moment, one for each channel that plays, lowest first. A sound that was cut off or
    /// has ended is not among them; one that was faded to silence is, at volume 0.
    std::vector<Mixer::Playing> sounding() const;
    /// Nothing when the channel is silent.
    std::optional<Mixer::Playing> channel(int number) const;

    /// How many nodes, timers, tweens and listeners are alive.
    std::vector<int> stats() const;

    HeadlessHost& host() const { return *host_; }
    const Options& options() const { return options_; }
    const TempFolder& documents() const { return documents_; }

private:
    const std::vector<LoggedEvent>& log();

    TempFolder documents_;
    Options options_;
    Mixer::Output sound_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<App> app_;
    std::vector<LoggedEvent> log_;
};

/// "Images/UI/playArrow.png" is "playArrow".
std::string stemOf(std::string_view file);

}  // namespace plumora
