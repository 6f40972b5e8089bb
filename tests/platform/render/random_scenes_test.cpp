// Each seed makes a scene of its own and changes it for a number of frames (`random_scene.h`). Every frame
// drawn by areas must have the pixels of the same frame drawn whole, by a renderer that has drawn nothing
// before and so keeps no stretched copy, recorded background or sprite of an earlier frame.
// PLUMORA_SCENE_SEEDS=FIRST or FIRST-LAST draws other seeds than the usual 1-40.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/random_scene.h"

namespace plumora {
namespace {

constexpr const char* seedsVariable = "PLUMORA_SCENE_SEEDS";
constexpr int usualSeeds = 40;
constexpr int framesOfAScene = 30;

auto chosenSeeds() {
    int first = 1;
    int last = usualSeeds;
    const char* choice = std::getenv(seedsVariable);
    if (choice && std::sscanf(choice, "%d-%d", &first, &last) == 1) last = first;
    return testing::Range(first, last + 1);
}

std::string replayCommand(int seed) {
    return std::string{seedsVariable} + '=' + std::to_string(seed) + ' ' +
           std::filesystem::read_symlink("/proc/self/exe").string() + " --gtest_filter='*RandomScenes*'";
}

struct RandomScenes : testing::TestWithParam<int>, PlatformRig {
    RandomScenes() {
        for (const ScenePicture& picture : scenePictures) {
            paint(std::string{"resources/"} + picture.file, picture.size, picture.pixelAt);
        }
    }

    Stage overlay{platform.assets};
    Film byAreas{platform};
};

TEST_P(RandomScenes, LookTheSameDrawnByAreasAsDrawnWhole) {
    const int seed = GetParam();
    // Said beforehand, because a sanitizer ends the program on the spot.
    std::cout << "To replay: " << replayCommand(seed) << std::endl;
    RandomScene scene{root, overlay.root(), static_cast<unsigned>(seed)};
    for (int frame = 0; frame < framesOfAScene; ++frame) {
        if (frame > 0) scene.change(frame);
        byAreas.draw({&platform.stage, &overlay}, false);
        Film whole{platform};
        whole.draw({&platform.stage, &overlay}, true);
        const std::string wrong = differences(byAreas.bitmap, whole.bitmap);
        if (wrong.empty()) continue;
        byAreas.draw({&platform.stage, &overlay}, true);
        const bool wholeIsRight = differences(byAreas.bitmap, whole.bitmap).empty();
        FAIL()
            << "Seed " << seed << ", frame " << frame << ", after " << scene.lastChange() << ": " << wrong
            << (wholeIsRight
                    ? "; drawn whole by the same renderer it comes out right, so the fault is in the areas"
                    : "; drawn whole by the same renderer it is as wrong, so the fault is in what it keeps")
            << ". To replay: " << replayCommand(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomScenes, chosenSeeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace plumora
