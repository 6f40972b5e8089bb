/*
 * Turns a seed into the setup of one play. The remainder of the seed picks the device and the
 * quotient the edition, so that seeds in a row go through every pair. Screen size, saved data and
 * rating frequency are drawn from a random source started with the same seed, and `describe` puts
 * the result into words for a replay.
 */
#include "soak/setups.h"

#include <array>

#include <nlohmann/json.hpp>

#include "shell/save_data.h"

namespace plumora {
namespace {

struct TestDevice {
    const char* store;
    const char* platform;
    const char* model;
    const char* flag = nullptr;
};

/// As the build and the device say of themselves: also names that the game does not tell apart, which the
/// command line would refuse.
constexpr auto devices = std::to_array<TestDevice>({
    // By touch.
    {"Google Play", "Android", "Tablet"},
    {"Google Play", "Linux", "Desktop"},
    {"Amazon", "Android", "Tablet"},
    {"Samsung", "Android", "Tablet"},
    {"Mac", "macOS", "Desktop"},
    {"Any other", "iOS", "Tablet", "--muted"},
    // By a television's remote.
    {"Amazon FTV", "Linux", "Desktop"},
    {"Amazon", "Android", "AFTM"},
    {"Google Play", "Android", "Nexus Player"},
    // By a controller.
    {"Ouya", "Android", "Console"},
    {"Ouya", "Linux", "Desktop", "--simulator"},
    {"Chrome", "Linux", "Desktop"},
    {"Any other", "iOS", "Apple TV"},
});

constexpr std::array screenSizes{"1024x768", "1920x1080", "2532x1170", "3840x2160", "480x320", "3440x1440"};
constexpr std::array timeLimits{noTimeLimit, noTimeLimit, 1, 2, 5};
/// Most are one launch short of the rating window or the rating prompt.
constexpr std::array launchCounts{0, 1, 3, 4, 4, 9};
constexpr int promptFrequency = 2;

std::optional<std::string> drawSavedData(Random& random) {
    if (random.oneIn(8)) return std::nullopt;
    // Cut off inside `true`, so that the game also meets a saved file that does not parse.
    if (random.oneIn(8)) return R"({"enableMusic": tr)";
    nlohmann::json record{{"equationTimeLimit", random.pick(timeLimits)},
                          {"appOpenNum", random.pick(launchCounts)}};
    for (const char* name : {"enableSounds", "enableVoice", "enableMusic", "enablePromo"})
        record[name] = !random.oneIn(4);
    return record.dump();
}

}  // namespace

int seedsInARound() {
    return devices.size() * editions.size();
}

Player::Setup setupFor(int seed) {
    Random random(seed);
    // With 13 devices, seed 14 gives device 14 % 13 = 1 and edition 14 / 13 = 1, wrapped by the
    // number of editions.
    const TestDevice& device = devices.at(seed % devices.size());
    const Edition& edition = editions.at(seed / devices.size() % editions.size());
    // The draws run in the order of these fields, so a draw added in between shifts the later ones
    // for every old seed. `LL` keeps the epoch from overflowing an `int`, as it would from seed
    // 21475 on.
    Player::Setup setup{
        .options = {"--edition", std::string{edition.name}, "--size", random.pick(screenSizes), "--epoch",
                    std::to_string(seed * 100'003LL)},
        .origin = {.store = device.store, .platformName = device.platform, .model = device.model},
        .savedData = drawSavedData(random),
        .ratePrompt = {.frequency = random.oneIn(2) ? promptFrequency : 0}};
    // Null means no flag, and a string must not be built from it.
    if (device.flag) setup.options.emplace_back(device.flag);
    return setup;
}

std::string describe(const Player::Setup& setup) {
    const Origin& origin = setup.origin;
    std::string text = "--store " + origin.store.value_or("") + " --platform " +
                       origin.platformName.value_or("") + " --model " + origin.model.value_or("") + ' ';
    for (const std::string& option : setup.options) text += option + ' ';
    return text + setup.savedData.value_or("(nothing saved)");
}

}  // namespace plumora
