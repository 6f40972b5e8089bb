/*
 * Runs the game on a headless host, passes touches and keys to it, and reads back its scene, mixer
 * and journal. Waiting moves the host's time on, in single ticks where a condition is watched.
 * Pictures and sounds are looked up by file stem. Journal entries are fetched from the host into
 * log_ whenever somebody asks, and stay there until forget or relaunch.
 */
#include "support/player/player.h"

#include <map>
#include <stdexcept>

#include "app/app.h"

namespace plumora {
namespace {

int televisionCode(std::string_view keyName) {
    static const std::map<std::string_view, int> codes{
        {"up", 19},      {"down", 20},     {"left", 21},           {"right", 22},           {"select", 23},
        {"back", 4},     {"menu", 82},     {"mediaPlayPause", 85}, {"buttonA", 96},         {"buttonB", 97},
        {"buttonX", 99}, {"buttonY", 100}, {"mediaRewind", 89},    {"mediaFastForward", 90}};
    const auto code = codes.find(keyName);
    // A name that is not in the table still goes out as a key, with code 0.
    return code != codes.end() ? code->second : 0;
}

}  // namespace

std::string stemOf(std::string_view file) {
    // Without a slash, rfind gives npos, and npos + 1 is 0, so nothing is cut. The folder goes
    // first, so that a dot in its name cannot be taken for the ending.
    file.remove_prefix(file.rfind('/') + 1);
    return std::string{file.substr(0, file.rfind('.'))};
}

Player::Player(Setup setup) : sound_(setup.sound) {
    // Must be written before relaunch starts the app at the end of this constructor.
    if (setup.savedData) documents_.write("savedData.txt", *setup.savedData);
    setup.options.insert(setup.options.begin(), {"--documents", documents_.path()});
    options_ = parseOptions(setup.options, HostKind::Headless, setup.origin);
    // Set after parsing, since the parsed options replace the whole of options_.
    options_.settings.alertLinkValues = setup.ratePrompt;
    relaunch();
}

// Defined here, where App is a complete type; the header only declares it, and unique_ptr cannot
// delete it there.
Player::~Player() = default;

void Player::relaunch() {
    // The app goes before the host whose platform it was built on, and the old host goes before a
    // new one is made. documents_ is left alone, so saved files outlast the launch.
    app_.reset();
    log_.clear();
    host_.reset();
    host_ = std::make_unique<HeadlessHost>(options_.platform, options_.epoch, sound_);
    app_ = std::make_unique<App>(host_->platform(), options_.version, options_.settings);
}

Duration Player::now() const {
    return host_->platform().timeline.now();
}

void Player::wait(Duration span) {
    host_->wait(span);
}

void Player::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the time limit, so one that already holds costs no time, and
    // one that comes true just at the limit still counts.
    for (const Duration end = now() + limit; !condition(); wait(tickLength)) {
        if (now() >= end)
            throw std::runtime_error{"waited in vain on the screen " + std::string{nameOf(state())}};
    }
}

void Player::waitForInput() {
    waitUntil([this] { return takesInput(); });
}

void Player::waitToSee(std::string_view name) {
    waitUntil([this, name] { return sees(name); });
}

void Player::touch(TouchPhase phase, Vec2 position) {
    host_->touch(phase, position);
}

void Player::tap(Vec2 position) {
    // Both phases are sent with no wait between them.
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

void Player::press(std::string_view keyName) {
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
        host_->key({phase, std::string{keyName}, televisionCode(keyName)});
    }
}

ScreenState Player::state() const {
    return app_->currentState();
}

bool Player::takesInput() const {
    return app_->buttonsActive();
}

std::vector<SceneNode> Player::scene() const {
    return host_->scene();
}

std::vector<SceneNode> Player::findAll(std::string_view name) const {
    auto nodes = scene();
    std::erase_if(nodes, [name](const SceneNode& node) {
        // A node with a picture goes by the picture's stem, even if it has a text too; the text
        // counts only where there is no picture.
        return (node.image.empty() ? node.text : stemOf(node.image)) != name;
    });
    return nodes;
}

SceneNode Player::get(std::string_view name) const {
    const auto nodes = findAll(name);
    if (nodes.empty())
        throw std::runtime_error{"cannot see " + std::string{name} + " on the screen " +
                                 std::string{nameOf(state())}};
    // findAll keeps the order of the scene, whose last node lies on top.
    return nodes.back();
}

std::vector<Player::Heard> Player::heard() {
    std::vector<Heard> sounds;
    for (const auto& [time, entry] : log()) {
        if (entry.kind == JournalEntry::Kind::Play)
            sounds.push_back({stemOf(entry.subject), entry.channel, time});
    }
    return sounds;
}

std::vector<Player::Heard> Player::heard(std::string_view sound) {
    auto sounds = heard();
    std::erase_if(sounds, [sound](const Heard& one) { return one.sound != sound; });
    return sounds;
}

std::vector<std::string> Player::logged(JournalEntry::Kind kind) {
    std::vector<std::string> subjects;
    for (const LoggedEvent& event : log()) {
        if (event.entry.kind == kind) subjects.push_back(event.entry.subject);
    }
    return subjects;
}

void Player::forget() {
    // Fetches what the host still holds, so that it is cleared too and does not turn up at the
    // next look.
    log();
    log_.clear();
}

std::vector<Mixer::Playing> Player::sounding() const {
    std::vector<Mixer::Playing> sounds = host_->platform().mixer.playing();
    // Shortens the names in a copy, not in the mixer.
    for (Mixer::Playing& playing : sounds) playing.sound = stemOf(playing.sound);
    return sounds;
}

std::optional<Mixer::Playing> Player::channel(int number) const {
    for (const Mixer::Playing& playing : host_->platform().mixer.playing()) {
        // The sound is handed on under the mixer's own name for it, not cut to its stem as in
        // `sounding`.
        if (playing.channel == number) return playing;
    }
    return std::nullopt;
}

std::vector<int> Player::stats() const {
    const Timeline::Census census = host_->platform().timeline.census();
    // The order is fixed: nodes, timers, tweens, listeners, so two readings can be compared as
    // whole lists.
    return {host_->platform().stage.nodeCount(), census.timers, census.tweens, census.listeners};
}

const std::vector<LoggedEvent>& Player::log() {
    // Entries are added behind the earlier ones, which keeps the oldest first over several calls.
    for (LoggedEvent& event : host_->takeLog()) log_.push_back(std::move(event));
    return log_;
}

}  // namespace plumora
