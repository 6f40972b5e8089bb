#include "drills/speed/ready_go.h"

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Picture bandPicture{"Images/UI/readyGoBG.png", {1000, 218}};
constexpr Picture readyPicture{"Images/UI/ready.png", {314, 89}};
constexpr Picture goPicture{"Images/UI/go.png", {314, 89}};
constexpr double bandAlpha = 0.75;

constexpr Duration fadeTime = 500ms;
constexpr Tween wordGrowth{.scale = 1.2, .time = 2 * fadeTime};
constexpr Duration startDelay = 400ms;

}  // namespace

void ReadyGo::sayReady() {
    frame_.shell.sounds.play(clips::readyStartSound, Channel::Ready);
    layer_ = frame_.addLayer(frame_.scope).setPosition({halfW, halfH - 20});
    readyGoBG_ = layer_.addImage(bandPicture).hide();
    frame_.scope.tween(readyGoBG_, {.alpha = bandAlpha, .time = fadeTime});
    frame_.play.tween(showWord(readyPicture), {.alpha = 0, .time = fadeTime, .delay = fadeTime},
                      [this] { sayGo(); });
}

void ReadyGo::sayGo() {
    frame_.shell.sounds.play(clips::goStartSound, Channel::Go);
    frame_.play.after(fadeTime, [this, word = showWord(goPicture)] { close(word); });
}

void ReadyGo::close(const Node& word) {
    frame_.scope.tween({readyGoBG_, word}, fadeOut(fadeTime));
    frame_.play.after(startDelay, onGo_);
}

Node ReadyGo::showWord(Picture word) {
    Node image = layer_.addImage(word).hide();
    frame_.scope.tween(image, fadeIn(fadeTime));
    frame_.scope.tween(image, wordGrowth);
    return image;
}

}  // namespace plumora
