#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/options.h"
#include "bench/benchmarks.h"
#include "platform/host/window_host.h"
#include "support/temp_folder.h"

namespace plumora {
namespace {

constexpr int runs = 9;

template <class Run>
double median(Run run) {
    std::vector<double> values(runs);
    std::ranges::generate(values, run);
    std::ranges::sort(values);
    return values[runs / 2];
}

/// What the game's `main` sets up, with documents of its own.
struct WindowedGame {
    TempFolder documents;
    Options options = parseOptions({"--documents", documents.path()}, HostKind::Window);
    WindowHost host{options.platform};
    App app{host.platform(), options.version, options.settings};
};

double launchMs() {
    const std::string command =
        "exec '" + std::filesystem::read_symlink("/proc/self/exe").string() + "' launch";
    const Stopwatch watch;
    const std::unique_ptr<FILE, int (*)(FILE*)> child{popen(command.c_str(), "r"), pclose};
    // The game may say first how it draws.
    std::array<char, 256> line{};
    while (child && std::fgets(line.data(), line.size(), child.get())) {
        if (std::string_view{line.data()} == "shown\n") return watch.elapsedMs();
    }
    throw std::runtime_error{"the game did not start"};
}

void pressPlay(Stage& stage) {
    for (const ShownObject& shown : stage.shown()) {
        const auto* picture = std::get_if<PictureFile>(&shown.object.content);
        if (!picture || !picture->name.ends_with("playArrow.png")) continue;
        const Vec2 arrow = shown.toScreen(shown.object.contentRect().centre());
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) stage.touch({phase, arrow});
        return;
    }
}

}  // namespace

void showFirstFrame(Report&) {
    WindowedGame game;
    game.host.step(0);
    std::puts("shown");
    std::fflush(stdout);
}

void measureFirstFrame(Report& report) {
    report.figure("from the launch to the first frame", median(launchMs), 300, "ms");
}

/// In real time, through the game's own loop, with the menu music playing.
void measureRest(Report& report) {
    constexpr Duration titleShown = 6s;
    constexpr Duration restBegins = 12s;
    constexpr Duration restTime = 10s;
    WindowedGame game;
    Scope script{game.host.platform().timeline};
    script.after(titleShown, [&] { pressPlay(game.host.platform().stage); });
    std::clock_t busy = 0;
    std::thread observer{[&] {  // A timer of the game's own would keep it from resting.
        std::this_thread::sleep_for(restBegins);
        busy = std::clock();
        std::this_thread::sleep_for(restTime);
        busy = std::clock() - busy;
        std::raise(SIGTERM);
    }};
    game.host.run();
    observer.join();
    if (game.app.currentState() == ScreenState::Title) throw std::runtime_error{"the title did not give way"};
    report.figure("of a core, resting on a choose screen", 100.0 * busy / CLOCKS_PER_SEC / (restTime / 1s), 1,
                  "%");
}

}  // namespace plumora
