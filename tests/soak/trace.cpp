#include "soak/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>

namespace plumora {
namespace {

/// Finer than a pixel, and coarse enough that a sum taken in another order gives the same figure.
constexpr double placeGrain = 0.01;
constexpr double alphaGrain = 0.001;
constexpr double volumeGrain = 0.01;

std::string rounded(double value, double grain) {
    const long long steps = std::llround(value / grain);
    std::ostringstream text;
    text << std::fixed << std::setprecision(static_cast<int>(std::lround(-std::log10(grain))))
         << static_cast<double>(steps) * grain;
    return text.str();
}

std::string milliseconds(Duration time) {
    return rounded(inMilliseconds(time), 0.001) + "ms";
}

/// FNV-1a: short enough to write at every step, and any change of place, size or fade changes it.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

/// A text in quotes, on one line.
std::string nameOf(const SceneNode& node) {
    if (!node.image.empty()) return stemOf(node.image);
    std::string quoted = "\"";
    for (const char letter : node.text) quoted += letter == '\n' ? std::string{"\\n"} : std::string{letter};
    return quoted + '"';
}

std::string detailsOf(const SceneNode& node) {
    return nameOf(node) + ' ' + rounded(node.centre.x, placeGrain) + ',' +
           rounded(node.centre.y, placeGrain) + ' ' + rounded(node.size.width, placeGrain) + 'x' +
           rounded(node.size.height, placeGrain) + ' ' + rounded(node.alpha, alphaGrain) + '\n';
}

}  // namespace

void Trace::step() {
    ++steps_;
    out_ << "step " << steps_ << " at " << milliseconds(player_.now()) << ' '
         << plumora::nameOf(player_.state()) << (player_.takesInput() ? " input" : " locked") << '\n';
    writeLog();
    writeScene();
    writeSounding();
}

void Trace::launched() {
    out_ << "launch " << ++launches_ << '\n';
    sights_.clear();
    sounding_.clear();
}

void Trace::broke(std::string_view complaint) {
    out_ << "broke at step " << steps_ << ": " << complaint << '\n';
}

void Trace::writeLog() {
    for (const Player::Heard& sound : player_.heard())
        out_ << "  hears " << sound.sound << " on " << sound.channel << " at " << milliseconds(sound.time)
             << '\n';
    for (const auto& [kind, verb] : {std::pair{JournalEntry::Kind::Open, "opens"},
                                     {JournalEntry::Kind::Alert, "alerts"},
                                     {JournalEntry::Kind::Missing, "misses"}}) {
        for (const std::string& subject : player_.logged(kind))
            out_ << "  " << verb << ' ' << subject << '\n';
    }
}

/// The names whenever they change, and at every step a fingerprint of where everything is and how visible.
/// A run of one name, such as confetti, is written once with its count.
void Trace::writeScene() {
    std::string names;
    std::string details;
    const std::vector<SceneNode> scene = player_.scene();
    for (auto node = scene.begin(); node != scene.end();) {
        const std::string name = nameOf(*node);
        const auto run = std::find_if(node, scene.end(),
                                      [&name](const SceneNode& other) { return nameOf(other) != name; });
        names += ' ' + name + (run - node > 1 ? '*' + std::to_string(run - node) : "");
        for (; node != run; ++node) details += detailsOf(*node);
    }
    if (names != sights_) out_ << "  sees" << names << '\n';
    sights_ = std::move(names);
    out_ << "  scene " << std::hex << std::setw(16) << std::setfill('0') << fingerprint(details) << std::dec
         << '\n';
}

void Trace::writeSounding() {
    std::string sounding;
    for (const Mixer::Playing& playing : player_.host().platform().mixer.playing()) {
        sounding += ' ' + std::to_string(playing.channel) + ':' + stemOf(playing.sound);
        if (playing.volume != 1) sounding += '@' + rounded(playing.volume, volumeGrain);
    }
    if (sounding != sounding_) out_ << "  sounding" << (sounding.empty() ? " nothing" : sounding) << '\n';
    sounding_ = std::move(sounding);
}

}  // namespace plumora
