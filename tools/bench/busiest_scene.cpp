#include <algorithm>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "bench/monitor.h"
#include "shell/metrics.h"
#include "support/player/matching_player.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

constexpr std::size_t mostBalloons = 30;
constexpr std::size_t crowdOfBalloons = 12;  // They rise in rows, so never all are on the screen.
constexpr std::size_t mostConfetti = 200;
constexpr int ticksInTheAir = 20;  // After that the confetti begins to fall off the screen.
constexpr int levelsBeforeBalloons = 4;

/// The number of balloons follows from the time of day, so this plays at other times until it gets the most.
std::unique_ptr<Player> playUpToMostBalloons() {
    for (int epoch = 1;; ++epoch) {
        auto player = std::make_unique<Player>(
            Player::Setup{.options = {"--size", "1920x1080", "--epoch", std::to_string(epoch)}});
        startGame(*player, {});
        MatchingPlayer matching{*player};
        matching.winLevels(levelsBeforeBalloons - 1);
        matching.winLevel();
        player->waitToSee("balloon");
        if (player->findAll("balloon").size() == mostBalloons) return player;
    }
}

std::size_t countBalloonsInReach(const Player& player) {
    return std::ranges::count_if(player.findAll("balloon"), [](const SceneNode& balloon) {
        return balloon.centre.y > 0 && balloon.centre.y < screenH;
    });
}

/// Balloons hide each other's middles, so this taps all over the screen, within one tick.
void popManyAtOnce(Player& player) {
    constexpr int tapSpacing = 20;
    for (int y = 4 * tapSpacing; y < screenH; y += tapSpacing) {
        for (int x = 0; x < screenW; x += tapSpacing) {
            player.tap(Vec2{1.0 * x, 1.0 * y});
            if (player.findAll("confettiParticle").size() >= mostConfetti) return;
        }
    }
    throw std::runtime_error{"too few balloons popped"};
}

void tickThroughBusiestScene(benchmark::State& state, bool drawn) {
    const auto player = playUpToMostBalloons();
    player->waitUntil([&] { return countBalloonsInReach(*player) >= crowdOfBalloons; });
    std::optional<Monitor> monitor;
    if (drawn) monitor.emplace(*player);
    popManyAtOnce(*player);
    while (state.KeepRunning()) player->wait(tickLength);
}

/// Keeps the median of a benchmark's repetitions.
struct MedianReporter final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") medianMs = run.GetAdjustedRealTime();
        }
    }

    double medianMs = 0;
};

void overTheConfettisFlight(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(ticksInTheAir)->Repetitions(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(tickThroughBusiestScene, logic, false)->Apply(overTheConfettisFlight);
BENCHMARK_CAPTURE(tickThroughBusiestScene, frame, true)->Apply(overTheConfettisFlight);

double meanTickMs(const std::string& variant) {
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, variant);
    return reporter.medianMs;
}

}  // namespace

void measureBusiestScene(Report& report) {
    report.figure("a tick's logic with 30 balloons and 200 confetti", meanTickMs("logic"), 0.2, "ms");
    report.figure("a frame of that scene at 1920x1080", meanTickMs("frame"), 8, "ms");
}

}  // namespace plumora
