#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <thread>
#include <vector>

#include "app/options.h"
#include "bench/benchmarks.h"
#include "platform/audio/sound_file.h"

namespace plumora {
namespace {

constexpr int runs = 3;
constexpr Duration shortestMusic = 5s;  // The game loops only its music, which is longer.
constexpr Duration titleShown = 1s;     // From the first tap to the next screen's first sound, at the least.
constexpr std::string_view menuMusic = "Audio/introMenu.mp3";
constexpr std::string_view click = "Audio/click.mp3";  // Prepared as the game prepares it.

struct SlowestStarts {
    double music = 0;
    double firstSound = 0;
    double others = 0;
};

/// The mixer hands changes to the speakers once a tick, as the game's clock runs.
void tickFor(Mixer& mixer, Duration span) {
    for (Duration elapsed{}; elapsed < span; elapsed += tickLength) {
        std::this_thread::sleep_for(tickLength);
        mixer.commit();
    }
}

/// Each sound played for the first time, as the game does it: the click prepared, the menu music as it
/// starts, then the names of all sounds, a click on the title, and the rest later, the other music all in one
/// tick as a game starts its layers. Timed from the call until the speakers have it; after that they take the
/// same time for every sound, their next block.
SlowestStarts slowestStarts() {
    const PlatformConfig config = parseOptions({}, HostKind::Window).platform;
    const Files files{config.resources, config.documents};
    Timeline timeline;
    Journal journal;
    Mixer mixer{Mixer::Output::Device, files, timeline, journal};
    mixer.prepare(click);
    mixer.commit();  // It opens the device.
    std::vector<std::string> names = files.listResources("Audio");
    std::erase_if(names,
                  [](const std::string& name) { return !name.ends_with(".mp3") && !name.ends_with(".wav"); });
    const auto timedMs = [&](const std::function<void()>& play) {
        const Stopwatch watch;
        play();
        mixer.commit();
        return watch.elapsedMs();
    };
    const auto isMusic = [&](const std::string& name) {
        const auto length = readSoundLength(*files.path(Folder::Resources, name));
        return length && *length > shortestMusic;
    };
    SlowestStarts slowest;
    slowest.music = timedMs([&] { mixer.play(menuMusic, 1, Repeat::Forever); });
    mixer.load(names);
    tickFor(mixer, titleShown);
    slowest.firstSound = timedMs([&] { mixer.play(click, 2); });
    tickFor(mixer, titleShown);
    std::vector<std::string> music;
    std::ranges::copy_if(names, std::back_inserter(music),
                         [&](const std::string& name) { return isMusic(name) && name != menuMusic; });
    const auto startAllMusic = [&] {
        int channel = 2;
        for (const std::string& name : music) mixer.play(name, ++channel, Repeat::Forever);
    };
    slowest.music = std::max(slowest.music, timedMs(startAllMusic));
    tickFor(mixer, titleShown);
    for (const std::string& name : names) {
        if (std::ranges::find(music, name) == music.end() && name != menuMusic)
            slowest.others = std::max(slowest.others, timedMs([&] { mixer.play(name, 1); }));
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
