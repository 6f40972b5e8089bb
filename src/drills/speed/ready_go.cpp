/*
 * Chains two words on a dark band through timed callbacks: the end of the first word's fade-out
 * brings on the second, and a timer then fades that word and the band together. The links that
 * lead to the next step run in `play_`, while the fade-ins, the growth and the closing fade belong
 * to `scope_`.
 */
#include "drills/speed/ready_go.h"

#include "shell/metrics.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Picture bandPicture{"Images/UI/readyGoBG.png", {1000, 218}};
constexpr Picture readyPicture{"Images/UI/ready.png", {314, 89}};
constexpr Picture goPicture{"Images/UI/go.png", {314, 89}};
constexpr double bandAlpha = 0.75;

constexpr Duration fadeTime = 500ms;
// Lasts for fade-in and fade-out together, 1000 ms, so a word is still growing as it vanishes.
constexpr Tween wordGrowth{.scale = 1.2, .time = 2 * fadeTime};
constexpr Duration startDelay = 400ms;

}  // namespace

void ReadyGo::sayReady() {
    sounds_.play(clips::readyStartSound, Channel::Ready);
    layer_ = scope_.own(stage_.addGroup()).setPosition({halfW, halfH - 20});
    readyGoBG_ = layer_.addImage(bandPicture).hide();
    scope_.tween(readyGoBG_, {.alpha = bandAlpha, .time = fadeTime});
    play_.tween(showWord(readyPicture), {.alpha = 0, .time = fadeTime, .delay = fadeTime},
                [this] { sayGo(); });
}

void ReadyGo::sayGo() {
    sounds_.play(clips::goStartSound, Channel::Go);
    play_.after(fadeTime, [this, word = showWord(goPicture)] { close(word); });
}

void ReadyGo::close(const Node& word) {
    scope_.tween({readyGoBG_, word}, fadeOut(fadeTime));
    // The fade takes 500 ms and this wait 400 ms, so `onGo_` runs about 100 ms before the band is
    // gone.
    play_.after(startDelay, onGo_);
}

Node ReadyGo::showWord(Picture word) {
    Node image = layer_.addImage(word).hide();
    scope_.tween(image, fadeIn(fadeTime));
    scope_.tween(image, wordGrowth);
    return image;
}

}  // namespace plumora
