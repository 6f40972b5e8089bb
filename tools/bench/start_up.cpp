/*
 * Measures the time from launching a process to its first frame. launchMs runs this same program
 * again with the argument launch, which leads to showFirstFrame, and reads the child's output
 * until the line "shown" arrives. measureFirstFrame reports the median of nine launches.
 */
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
    // Each member is built from those above it, so their order must stay.
    TempFolder documents;
    Options options = parseOptions({"--documents", documents.path()}, HostKind::Window);
    WindowHost host{options.platform};
    App app{host.platform(), options.version, options.settings};
};

double launchMs() {
    // The link is read here, since inside the shell it would name the shell.
    const std::string command =
        "exec '" + std::filesystem::read_symlink("/proc/self/exe").string() + "' launch";
    const Stopwatch watch;
    const std::unique_ptr<FILE, int (*)(FILE*)> child{popen(command.c_str(), "r"), pclose};
    // The game may say first how it draws.
    std::array<char, 256> line{};
    while (child && std::fgets(line.data(), line.size(), child.get())) {
        // Taken before pclose waits for the child to end, so its shutdown does not count.
        if (std::string_view{line.data()} == "shown\n") return watch.elapsedMs();
    }
    throw std::runtime_error{"the game did not start"};
}

}  // namespace

void showFirstFrame(Report&) {
    WindowedGame game;
    game.host.step(0);
    std::puts("shown");
    // Output to a pipe is held back until the buffer fills or the process exits, so without this
    // the time would include the game's teardown.
    std::fflush(stdout);
}

void measureFirstFrame(Report& report) {
    report.figure("from the launch to the first frame", median(launchMs), 300, "ms");
}

}  // namespace plumora
