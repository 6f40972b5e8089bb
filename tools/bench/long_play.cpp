#include <algorithm>
#include <fstream>
#include <thread>

#include "bench/benchmarks.h"
#include "bench/monitor.h"
#include "bench/tour.h"
#include "support/player/matching_player.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

/// Waits as long in real time as in the game, as what is loaded behind the logo needs that time.
void watchLogo(Player& player) {
    player.waitUntil([&] {
        std::this_thread::sleep_for(tickLength);
        return player.takesInput();
    });
}

/// With nothing but the title's pictures in the caches.
std::vector<double> ticksOfATourMs() {
    std::vector<double> ticks;
    Player player{{.sound = Mixer::Output::Device}};
    Monitor monitor{player};
    watchLogo(player);
    monitor.timeTicks(ticks);
    playEveryGame(player);
    return ticks;
}

/// One of the kernel's figures for this process.
double mebibytes(const std::string& field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error{"cannot read " + field};
}

/// The most memory in use at the end of any of these levels.
double mebibytesOverLevels(Player& player, int levels) {
    double most = 0;
    for (int level = 0; level < levels; ++level) {
        MatchingPlayer{player}.winLevels(1);
        player.forget();
        most = std::max(most, mebibytes("VmRSS"));
    }
    return most;
}

}  // namespace

/// Every tour is the same tick for tick, so the quickest of a tick's times is its own, free of interruptions.
void measureTicks(Report& report) {
    constexpr int tours = 3;
    std::vector<double> ticks = ticksOfATourMs();
    for (int tour = 1; tour < tours; ++tour) {
        std::ranges::transform(ticks, ticksOfATourMs(), ticks.begin(), std::ranges::min);
    }
    const std::string what = "slowest of " + std::to_string(ticks.size()) + " ticks through every game";
    report.figure(what, std::ranges::max(ticks), 16, "ms");
}

void measureMemory(Report& report) {
    constexpr int ticksPerFrame =
        20;  // Often enough to draw every picture, and far quicker than drawing all.
    Player player{{.sound = Mixer::Output::Device}};
    const Monitor monitor{player, ticksPerFrame};
    watchLogo(player);
    playEveryGame(player);
    startGame(player, {.mode = PlayMode::Memory});
    const double early = mebibytesOverLevels(player, 20);
    mebibytesOverLevels(player, 160);
    const double late = mebibytesOverLevels(player, 20);
    report.figure("peak memory through every game and 200 levels", mebibytes("VmHWM"), 90, "MiB");
    report.figure("growth from the first 20 of those levels to the last 20", late - early, 1, "MiB");
}

}  // namespace plumora
