/*
 * Passes time, input and drawing on to the services in a fixed order. Time reaches the timeline
 * first, then the alerts and last the mixer, so these two follow whatever the tick's callbacks
 * did. Input and drawing first bring the alerts up to date, and for input the result decides who
 * gets it.
 */
#include "platform/host/services.h"

namespace plumora {

Services::Services(const PlatformConfig& config, Surroundings surroundings)
    : device_(config.device),
      screen_(Screen::fit(config.content, surroundings.pixels)),
      files_(config.resources, config.documents),
      assets_(files_, config.content, screen_, journal_),
      stage_(assets_),
      mixer_(surroundings.sound, files_, timeline_, journal_),
      http_(files_, config.caFile),
      alerts_(assets_, screen_, journal_),
      links_(std::move(surroundings.openLink), journal_),
      random_(surroundings.seed, std::move(surroundings.wallClock)) {}

void Services::tick() {
    http_.pump();
    advanceTo(timeline_.nextTick());
}

void Services::advanceTo(Duration time) {
    timeline_.advanceTo(time);
    alerts_.update();
    mixer_.commit();
}

/// A touch stays with whoever saw it begin: an alert that opens must not leave a card stuck to the finger.
void Services::touch(const TouchEvent& event) {
    const bool alertOpen = alerts_.update();
    if (event.phase == TouchPhase::Began || touchOwner_ == TouchOwner::Nobody) {
        touchOwner_ = alertOpen ? TouchOwner::Alert : TouchOwner::Game;
    }
    // Kept before the reset, so that the final event still reaches the owner: a touch begun in the
    // game ends there even if an alert opened midway.
    const TouchOwner owner = touchOwner_;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled)
        touchOwner_ = TouchOwner::Nobody;
    if (owner == TouchOwner::Alert) {
        alerts_.touch(event);
    } else {
        stage_.touch(event);
    }
}

void Services::key(KeyEvent event) {
    if (alerts_.update()) {
        alerts_.key(event);
    } else {
        input_.keys.emit(event);
    }
}

// While an alert is open, axis movements are dropped, whereas keys are handed to it.
void Services::axis(const AxisEvent& event) {
    if (!alerts_.update()) input_.axes.emit(event);
}

bool Services::takeChanged() {
    // Taken on its own line, since `||` would skip it whenever the game's stage had changed and
    // leave the flag set for the next call.
    const bool alertChanged = alerts_.stage().takeChanged();
    return stage_.takeChanged() || alertChanged;
}

void Services::draw(Renderer& renderer, Pace pace) {
    alerts_.update();
    renderer.draw({&stage_, &alerts_.stage()}, pace);
}

}  // namespace plumora
