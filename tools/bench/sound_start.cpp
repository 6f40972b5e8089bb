#include <algorithm>
#include <thread>
#include <vector>

#include "app/options.h"
#include "bench/benchmarks.h"
#include "platform/audio/sound_file.h"

namespace plumora {
namespace {

constexpr int runs = 3;
constexpr Duration shortestMusic = 5s;  // The game loops only its music, which is longer.
constexpr auto titleShown = 1s;         // From the first tap to the next screen's first sound, at the least.

struct SlowestStarts {
    double music = 0;
    double firstSound = 0;
    double others = 0;
};

/// Each sound played for the first time, as the game does it: the menu music at the title, then a click,
/// and the rest later. Timed from the call until the speakers have it; after that they take the same time
/// for every sound, their next block.
SlowestStarts slowestStarts() {
    const PlatformConfig config = parseOptions({}, HostKind::Window).platform;
    const Files files{config.resources, config.documents};
    Timeline timeline;
    Journal journal;
    Mixer mixer{Mixer::Output::Device, files, timeline, journal};
    mixer.commit();  // It opens the device.
    std::vector<std::string> names = files.listResources("Audio");
    std::erase_if(names,
                  [](const std::string& name) { return !name.ends_with(".mp3") && !name.ends_with(".wav"); });
    mixer.load(names);
    const auto startMs = [&](const std::string& name, Repeat repeat) {
        const Stopwatch watch;
        mixer.play(name, 1, repeat);
        mixer.commit();
        return watch.elapsedMs();
    };
    const auto isMusic = [&](const std::string& name) {
        const auto length = readSoundLength(*files.path(Folder::Resources, name));
        return length && *length > shortestMusic;
    };
    SlowestStarts slowest;
    for (const std::string& name : names) {
        if (isMusic(name)) slowest.music = std::max(slowest.music, startMs(name, Repeat::Forever));
    }
    slowest.firstSound = startMs("Audio/click.mp3", Repeat::Once);
    std::this_thread::sleep_for(titleShown);
    for (const std::string& name : names) {
        if (!isMusic(name)) slowest.others = std::max(slowest.others, startMs(name, Repeat::Once));
    }
    return slowest;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void measureSoundStart(Report& report) {
    std::vector<SlowestStarts> all(runs);
    std::ranges::generate(all, slowestStarts);
    const auto medianOf = [&](double SlowestStarts::*figure) {
        std::vector<double> values;
        values.reserve(all.size());
        for (const SlowestStarts& starts : all) values.push_back(starts.*figure);
        return median(values);
    };
    constexpr double limitMs = 1.5;  // Less than a tenth of a block that the speakers mix.
    report.figure("from playing to the speakers, the slowest music", medianOf(&SlowestStarts::music), limitMs,
                  "ms");
    report.figure("the first other sound", medianOf(&SlowestStarts::firstSound), limitMs, "ms");
    report.figure("every sound after that", medianOf(&SlowestStarts::others), limitMs, "ms");
}

}  // namespace plumora
