#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/benchmarks.h"
#include "bench/monitor.h"
#include "support/player/drill_player.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Duration settleTime = 2s;  // After the motions of the screen have ended.
constexpr Duration longestMotion = 15s;
constexpr Duration measuredTime = 2s;
constexpr double spread = 0.1;            // Between two measures of the same, in percent of a core.
constexpr auto restingWakePeriod = 70ms;  // As the window host's.

/// The processor time that a process has had, in seconds; the X server's from its number in the environment.
double cpuSeconds(const char* pid) {
    std::ifstream stat{std::string{"/proc/"} + pid + "/stat"};
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which is in brackets and may hold spaces.
    std::istringstream fields{line.substr(line.rfind(')') + 2)};
    const std::vector<std::string> words{std::istream_iterator<std::string>{fields}, {}};
    constexpr std::size_t userTime = 11;  // The 14th field, counted from the state, which is the 3rd.
    return (std::stod(words.at(userTime)) + std::stod(words.at(userTime + 1))) / sysconf(_SC_CLK_TCK);
}

const char* xServer() {
    const char* pid = std::getenv("PLUMORA_BENCH_XSERVER");
    return pid && *pid ? pid : nullptr;
}

/// Runs the game in real time, as the window host does: a tick every 60th of a second, and while no timer or
/// tween runs, a wake-up now and then.
void playInRealTime(Player& player, Duration span) {
    const Clock::time_point start = Clock::now();
    const Duration gameStart = player.now();
    while (Clock::now() - start < span) {
        const auto due =
            std::chrono::duration_cast<Duration>(Clock::now() - start) - (player.now() - gameStart);
        if (due > Duration{}) player.wait(due);
        const Timeline::Census census = player.host().platform().timeline.census();
        if (census.timers == 0 && census.tweens == 0) {
            std::this_thread::sleep_for(restingWakePeriod);
        } else {
            std::this_thread::sleep_for(tickLength);
        }
    }
}

/// The share of one core that the game and the X server take in `span`, in percent.
double shareOfACore(Player& player, Duration span) {
    const double gameBefore = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const double serverBefore = xServer() ? cpuSeconds(xServer()) : 0;
    playInRealTime(player, span);
    const double game = static_cast<double>(std::clock()) / CLOCKS_PER_SEC - gameBefore;
    const double server = xServer() ? cpuSeconds(xServer()) - serverBefore : 0;
    return 100 * (game + server) / std::chrono::duration<double>(span).count();
}

struct RestingScreen {
    const char* name;
    std::function<void(Player&)> reach;  ///< From the screen before it.
};

void tapPlay(Player& player) {
    player.waitForInput();
    player.tap("playArrow");
}

std::vector<RestingScreen> restingScreens() {
    using enum GameKind;
    return {
        {"the title", [](Player& player) { player.waitForInput(); }},
        {"the operation screen", tapPlay},
        {"the game screen", [](Player& player) { chooseButton(player, 1); }},
        {"the range screen", [](Player& player) { chooseButton(player, 3), chooseButton(player, 1); }},
        {"the mode screen", [](Player& player) { chooseButton(player, 7); }},
        {"a board waiting for a tap, memory mode",
         [](Player& player) { startGame(player, {.mode = PlayMode::Memory}); }},
        {"a board waiting for a tap, show-me mode",
         [](Player& player) { leaveGame(player), startGame(player, {.mode = PlayMode::ShowMe}); }},
        {"a quiz question", [](Player& player) { leaveGame(player), startGame(player, {.kind = Quiz}); }},
        {"the score screen",
         [](Player& player) {
             finishDrill(player, Quiz);
             // Its count-up, and the confetti that ends it, move frame by frame rather than by tweens.
             player.waitToSee("confettiParticle");
             player.waitUntil([&] { return !player.sees("confettiParticle"); });
         }},
        {"a flash card",
         [](Player& player) {
             leaveScoreScreen(player, GameExit::Back);
             player.waitUntil([&] { return player.state() != ScreenState::Game && player.takesInput(); });
             startGame(player, {.kind = FlashCardPractice});
         }},
        {"the parents' gate",
         [](Player& player) {
             leaveGame(player);
             while (!player.sees("forParentsButton")) {
                 pressBack(player);
                 player.waitForInput();
             }
             tapWhenReady(player, "forParentsButton");
         }},
        {"the parents' menu", [](Player& player) { passGate(player); }},
    };
}

RenderPath renderPathOf(const std::string& name) {
    if (name == "software") return RenderPath::Software;
    if (name == "accelerated") return RenderPath::Accelerated;
    return RenderPath::Auto;
}

std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

/// Each screen at rest, once its motions have ended, drawn in a real window, and then the same without
/// drawing: what its music and its ticks cost alone. The limits are the title's 2.5 % and the others' 0.5 %,
/// or their music, if that costs more, give or take the spread of the measure.
void measureRest(Report& report) {
    const std::string size = setting("PLUMORA_BENCH_SIZE", "1024x768");
    const std::string path = setting("PLUMORA_BENCH_RENDERER", "auto");
    constexpr double titleLimit = 2.5;
    constexpr double otherLimit = 0.5;
    Player player{{.options = {"--size", size}, .sound = Mixer::Output::Device}};
    Monitor monitor{player, 1, renderPathOf(path)};
    for (const RestingScreen& screen : restingScreens()) {
        screen.reach(player);
        player.waitUntil([&] { return player.host().platform().timeline.census().tweens == 0; },
                         longestMotion);
        playInRealTime(player, settleTime);
        const double drawn = shareOfACore(player, measuredTime);
        monitor.setDrawing(false);
        const double alone = shareOfACore(player, measuredTime);
        monitor.setDrawing(true);
        const bool isTitle = screen.name == std::string{"the title"};
        std::string what = screen.name;
        what.append(" at ").append(size).append(", ").append(path);
        what.append(" (its music and ticks alone ").append(std::to_string(alone).substr(0, 4)).append(" %)");
        report.figure(what, drawn, isTitle ? titleLimit : std::max(otherLimit, alone + spread), "%");
    }
}

}  // namespace plumora
