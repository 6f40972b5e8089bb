/*
 * Drives the shared services on virtual time and turns their state into data: a list of visible
 * nodes, a log of journal entries or a PNG. The host moves the clock only in `wait`, so input
 * given between two waits happens at the moment where the first one ended. Callbacks keep the
 * address of the state, which therefore stays in one place on the heap.
 */
#include "platform/host/headless_host.h"

#include <thread>

#include <SDL.h>

#include "platform/host/services.h"
#include "platform/render/picture_codec.h"

namespace plumora {
namespace {

/// The renderer at work in main memory.
class Camera {
public:
    // If SDL makes no software renderer, `renderer_` stays empty and every `shoot` returns false.
    explicit Camera(Services& services) : services_(services), film_(services.platform().screen.pixels) {
        if (target_)
            renderer_.emplace(*target_, services.assets(), services.platform().screen, surface_.get());
    }

    bool shoot(const std::filesystem::path& file) {
        if (!renderer_) return false;
        services_.draw(*renderer_, Pace::Still);
        // SDL may queue drawing commands; the flush carries them out, so that the film holds the
        // finished picture before it is encoded.
        return SDL_RenderFlush(target_.get()) == 0 && writePng(film_, file);
    }

private:
    Services& services_;
    // The order from here on matters: the surface is made from the film and the target from the
    // surface, and destruction runs backwards.
    Bitmap film_;
    SdlHandle<SDL_Surface> surface_ = film_.surface();
    SdlHandle<SDL_Renderer> target_{SDL_CreateSoftwareRenderer(surface_.get())};
    std::optional<Renderer> renderer_;
};

std::optional<SceneNode> describe(const ShownObject& shown) {
    const DisplayObject& object = shown.object;
    const auto* picture = std::get_if<PictureFile>(&object.content);
    const auto* text = std::get_if<DisplayObject::Text>(&object.content);
    if (!picture && !text) return std::nullopt;
    return SceneNode{.image = picture ? picture->name : "",
                     .text = text ? text->text : "",
                     .centre = shown.toScreen(object.contentRect().centre()),
                     .size = shown.toScreen.sides(object.size),
                     .alpha = shown.alpha};
}

}  // namespace

// The game's wall clock is the epoch plus virtual time: with an epoch of 1000 it reads 1003 after
// three virtual seconds.
struct HeadlessHost::State {
    State(const PlatformConfig& config, std::int64_t epoch, Mixer::Output sound)
        : services(config, {.pixels = config.size,
                            .sound = sound,
                            .openLink = [](const std::string&) {},
                            .seed = static_cast<std::uint64_t>(epoch),
                            .wallClock = [this, epoch] { return epoch + now() / 1s; }}) {
        // With a timeline of its own, so that it is not counted among the game's listeners.
        logging.listen(services.journal(), [this](const JournalEntry& entry) {
            log.push_back({now(), entry});
        });
    }

    Duration now() { return services.platform().timeline.now(); }

    Services services;
    std::vector<LoggedEvent> log;
    Timeline ownTimeline;
    Scope logging{ownTimeline};
    std::optional<Camera> camera;  ///< Most runs never need it.
};

HeadlessHost::HeadlessHost(const PlatformConfig& config, std::int64_t epoch, Mixer::Output sound)
    : state_(std::make_unique<State>(config, epoch, sound)) {}

HeadlessHost::~HeadlessHost() = default;

Platform& HeadlessHost::platform() {
    return state_->services.platform();
}

// Runs each tick due by the end, then moves the clock over what is left. With the next ticks at 40
// ms and 60 ms and the end at 55 ms, one tick runs and the clock stops at 55.
void HeadlessHost::wait(Duration span) {
    const Duration end = state_->now() + span;
    while (platform().timeline.nextTick() <= end) {
        // A request needs real time to be answered, so virtual time must not race ahead of it.
        if (platform().http.busy()) std::this_thread::sleep_for(tickLength);
        state_->services.tick();
    }
    state_->services.advanceTo(end);
}

void HeadlessHost::touch(TouchPhase phase, Vec2 position) {
    state_->services.touch({phase, position});
}

void HeadlessHost::key(KeyEvent event) {
    state_->services.key(std::move(event));
}

void HeadlessHost::axis(const AxisEvent& event) {
    state_->services.axis(event);
}

bool HeadlessHost::answerAlert(int button) {
    return platform().alerts.answer(button);
}

std::vector<SceneNode> HeadlessHost::scene() const {
    std::vector<SceneNode> nodes;
    for (const ShownObject& shown : state_->services.platform().stage.shown()) {
        if (auto node = describe(shown)) nodes.push_back(std::move(*node));
    }
    return nodes;
}

std::vector<LoggedEvent> HeadlessHost::takeLog() {
    return std::exchange(state_->log, {});
}

bool HeadlessHost::shot(const std::filesystem::path& file) {
    auto& camera = state_->camera;
    // The first shot makes the camera; later ones reuse it.
    return (camera ? *camera : camera.emplace(state_->services)).shoot(file);
}

}  // namespace plumora
