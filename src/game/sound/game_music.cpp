/*
 * Drives the game's music through fixed channels of the sound bank. The layers are started
 * together and mixed by volume alone, so a layer that is earned late is already in time with the
 * drums. The end screens stop these loops and play a tune of their own.
 */
#include "game/sound/game_music.h"

#include <array>

namespace plumora {
namespace {

constexpr Duration applauseFadeTime = 700ms;

struct Layer {
    Clip clip;
    Channel channel;
};

/// In the order they are earned.
constexpr std::array<Layer, 3> earnedLayers{{
    {clips::matchingBassSound, Channel::BassLayer},
    {clips::matchingTriangleSound, Channel::TriangleLayer},
    {clips::matchingInstrumentSound, Channel::InstrumentLayer},
}};

}  // namespace

void GameMusic::startLayers() {
    if (!sounds_.isOn(SoundKind::Music)) return;
    sounds_.play(clips::matchingDrumsSound, Channel::DrumsLayer, Repeat::Forever);
    for (const Layer& layer : earnedLayers) {
        sounds_.play(layer.clip, layer.channel, Repeat::Forever);
        // The layer runs on silently; starting it only when earned would put it out of step.
        sounds_.setVolume(layer.channel, 0);
    }
}

// `successes` counts from 1, as it is lowered by one to index the table: 1 raises the first entry,
// 4 does nothing, and 0 would make at() throw.
void GameMusic::raiseLayer(int successes) {
    if (sounds_.isOn(SoundKind::Music) && successes <= std::ssize(earnedLayers)) {
        sounds_.setVolume(earnedLayers.at(successes - 1).channel, 1);
    }
}

void GameMusic::fadeLayers(Duration time) {
    sounds_.fadeOut(Channel::DrumsLayer, time);
    fadeEarnedLayers(time);
}

void GameMusic::fadeEarnedLayers(Duration time) {
    for (const Layer& layer : earnedLayers) sounds_.fadeOut(layer.channel, time);
}

void GameMusic::stopLayers() {
    sounds_.stop(Channel::DrumsLayer);
    for (const Layer& layer : earnedLayers) sounds_.stop(layer.channel);
}

void GameMusic::stopAll() {
    stopLayers();
    sounds_.stop(Channel::MenuMusic);
    sounds_.stop(Channel::VictoryMusic);
}

// The tune loops until it is stopped or faded, while the applause plays once.
void GameMusic::startVictory() {
    sounds_.play(clips::victoryMusicSound, Channel::VictoryMusic, Repeat::Forever);
    sounds_.play(clips::applauseSound, Channel::Applause);
}

void GameMusic::fadeApplause() {
    sounds_.fadeOut(Channel::Applause, applauseFadeTime);
}

}  // namespace plumora
