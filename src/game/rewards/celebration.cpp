/*
 * Runs the balloon reward as a chain of timed steps. The constructor builds the field and its
 * images, the prompt shows after 2000 ms and fades 1300 ms later, and after 1000 ms more the
 * flight and drum roll begin. From then on each frame moves the model first and copies its
 * positions to the images, until the field is over and `onEnd_` follows the last drum hit. An id
 * is an index into both `field_.balloons` and `images_`, so the two must keep the same order and
 * length.
 */
#include "game/rewards/celebration.h"

#include "shell/motions.h"
#include "shell/randomize_table.h"

namespace plumora {
namespace {

constexpr Picture promptPicture{"Images/UI/popThoseBalloons.png", {404, 51}};
constexpr Picture balloonPicture{"Images/balloon.png", {121, 172}};
constexpr Picture reflectionPicture{"Images/reflection.png", {62, 204}};
constexpr Vec2 reflectionOffset{21, 27};
constexpr double burstSize = 140;

constexpr int fewestBalloons = 10;
constexpr int mostBalloons = 30;

constexpr Duration musicFadeTime = 1000ms;
constexpr Duration promptDelay = 2000ms;
constexpr Duration promptTime = 1300ms;
constexpr Duration flightDelay = 1000ms;
constexpr Duration drumFinishTime = 1700ms;

// The colours are shuffled before the field is built, because its constructor deals them out in
// table order. The lower limit of ten balloons also covers the nine that bringOneForward() picks
// from.
BalloonField layOutField(GameFrame& frame) {
    Random& random = frame.shell.random;
    const Metrics& metrics = frame.shell.metrics;
    random.seedFromClock();
    const int totalBalloons = random.between(fewestBalloons, mostBalloons);
    randomizeTable(frame.carryover.colorsTable, random);
    const Rect screen{metrics.screenOriginX, metrics.screenOriginY, metrics.screenEdgeX, metrics.screenEdgeY};
    return {totalBalloons, frame.carryover.colorsTable, screen, random};
}

// Stretches an image to 140 by 140 whatever its size, so balloon and reflection burst to the same
// square. Bounds of 60.5 by 86 give scales of about 2.31 and 1.63.
Tween burst(const Node& image) {
    const Rect bounds = image.bounds();
    return {.xScale = burstSize / bounds.width(),
            .yScale = burstSize / bounds.height(),
            .alpha = 0,
            .time = popTime,
            .ease = Ease::InExpo};
}

}  // namespace

Celebration::Celebration(GameFrame& frame, Callback onEnd)
    : frame_(frame),
      sounds_(frame.shell.sounds),
      onEnd_(std::move(onEnd)),
      scope_(&frame.play),
      field_(layOutField(frame)),
      balloonGroup_(frame.addLayer(scope_)) {
    Shell& shell = frame.shell;
    frame.music.fadeLayers(musicFadeTime);
    shell.buttons.hideBack();
    for (int id = 0; id < std::ssize(field_.balloons); ++id) addBalloon(id);
    if (shell.variant.isCursorBuild()) scope_.listen(shell.keys.pressed, [this](Key key) { popByKey(key); });

    // The balloons rise from behind the band.
    shell.band.toFront();
    // These go up after the band, or it would cover them.
    shell.buttons.raiseBack();
    shell.layers.explosions.toFront();
    scope_.after(promptDelay, [this] { goodJobAnimation1(); });
}

void Celebration::addBalloon(int id) {
    const Balloon& model = field_.balloons[id];
    const double scale = 1 / model.divisors.size;
    const Node group = balloonGroup_.addGroup().setPosition(model.position);
    const Node balloon =
        group.addImage(Picture{balloonPicture.file, balloonPicture.size * scale}).setTint(model.rgb);
    const Node reflection = group.addImage(Picture{reflectionPicture.file, reflectionPicture.size * scale})
                                .setPosition(reflectionOffset * scale);
    images_.push_back({group, balloon, reflection});
    // The handler keeps the id and looks the balloon up when touched. It claims every phase of the
    // touch, but only the first contact pops.
    scope_.onTouch(balloon, [this, id](TouchEvent& touch) {
        touch.handled = true;
        if (touch.phase == TouchPhase::Began) pop(id);
    });
}

void Celebration::goodJobAnimation1() {
    sounds_.play(clips::touchAsManySound, Channel::PopTheBalloons);
    const Node prompt =
        frame_.addLayer(scope_).addImage(promptPicture).setPosition(rewardMessagePosition).hide();
    scope_.tween(prompt, fadeIn());
    scope_.after(promptTime, [this, prompt] { goodJobAnimation2(prompt); });
}

void Celebration::goodJobAnimation2(const Node& prompt) {
    scope_.tween(prompt, fadeOut());
    scope_.after(flightDelay, [this] { goodJobDrumroll(); });
}

void Celebration::goodJobDrumroll() {
    frame_.shell.random.seedFromClock();
    // Only the model moves here; the image follows on the first frame of flight.
    field_.bringOneForward(frame_.shell.random);
    scope_.everyFrame([this] { floatBalloons(); });
    sounds_.play(clips::drumRollSound, Channel::DrumRoll, Repeat::Forever);
}

void Celebration::floatBalloons() {
    field_.floatBalloons();
    for (std::size_t id = 0; id < images_.size(); ++id)
        images_[id].group.setPosition(field_.balloons[id].position);
    if (field_.isOver()) balloonFloatEnd();
}

void Celebration::balloonFloatEnd() {
    // Clearing comes first: it ends the frame steps, so this runs once, and it would also drop the
    // closing wait if that were already scheduled.
    scope_.clear();
    sounds_.setVolume(Channel::DrumRoll, 0);
    sounds_.play(clips::drumFinishSound, Channel::DrumFinish);
    scope_.after(drumFinishTime, onEnd_);
}

void Celebration::popByKey(Key key) {
    if (frame_.shell.keys.belongsToConsole(key)) return;
    // A key has no position, so it pops a random balloon among those on screen, and does nothing
    // when there are none.
    if (const auto targets = field_.inReach(); !targets.empty()) pop(frame_.shell.random.pick(targets));
}

void Celebration::pop(int id) {
    Balloon& model = field_.balloons[id];
    // The flag is set and tested in one step, so a second touch during the burst neither counts
    // nor sounds again.
    if (std::exchange(model.popped, true)) return;
    for (const Node& image : {images_[id].balloon, images_[id].reflection}) scope_.tween(image, burst(image));
    // The count starts at 1 and goes up after use, so the first balloon popped is number 1,
    // whichever id it has.
    sounds_.play(clips::gameNumSounds(popBalloonCount_++), frame_.carryover.currentCountChannel.take());
    sounds_.play(frame_.shell.random.pick(clips::popSounds), frame_.carryover.currentPopChannel.take());
    frame_.particles.newEmitter(model.position, bigBurst);
}

}  // namespace plumora
