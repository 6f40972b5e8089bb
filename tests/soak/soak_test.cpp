// Each seed is ten minutes of a child's play, on a device and an edition that follow from the seed. One round
// of seeds covers them all. PLUMORA_SOAK_SEEDS=FIRST or FIRST-LAST plays others: 1-600 is a hundred hours.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

#include "soak/child.h"
#include "soak/setups.h"

namespace plumora {
namespace {

constexpr const char* seedsVariable = "PLUMORA_SOAK_SEEDS";

auto chosenSeeds() {
    int first = 1;
    int last = seedsInARound();
    const char* choice = std::getenv(seedsVariable);
    if (choice && std::sscanf(choice, "%d-%d", &first, &last) == 1) last = first;
    return testing::Range(first, last + 1);
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, TheGameSurvivesAChildWhoHitsEverything) {
    const int seed = GetParam();
    // Said beforehand, because a sanitizer ends the program on the spot.
    std::cout << describe(setupFor(seed)) << "\nTo replay: " << seedsVariable << '=' << seed << ' '
              << std::filesystem::read_symlink("/proc/self/exe").string() << " --gtest_filter='*Soak*'"
              << std::endl;
    Player player{setupFor(seed)};
    try {
        Child{player, seed}.playFor(playTime);
    } catch (const std::exception& error) {
        const std::string shot = testing::TempDir() + "plumora-soak-" + std::to_string(seed) + ".png";
        player.host().shot(shot);
        FAIL() << "Seed " << seed << ", " << player.now() / 1ms << " ms after the last launch, on the screen "
               << nameOf(player.state()) << " (see " << shot << "): " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Soak, chosenSeeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace plumora
