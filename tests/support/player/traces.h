#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/player/player.h"

namespace plumora {

using Names = std::vector<std::string>;

/// A saved file with all four switches on, and then these `changes`.
inline std::string savedWith(const nlohmann::json& changes) {
    nlohmann::json record{
        {"enableSounds", true}, {"enableVoice", true}, {"enableMusic", true}, {"enablePromo", true}};
    record.merge_patch(changes);
    return record.dump();
}

inline nlohmann::json savedFile(const Player& player) {
    return nlohmann::json::parse(player.documents().read("savedData.txt"));
}

/// What was heard since `forget`, each as "sound@channel"; then forgets.
inline Names takeSounds(Player& player) {
    Names sounds;
    for (const Player::Heard& one : player.heard())
        sounds.push_back(one.sound + "@" + std::to_string(one.channel));
    player.forget();
    return sounds;
}

/// What sounds at this moment, each as "sound@channel", and "sound@channel silent" when it runs at volume 0.
inline Names soundingNow(const Player& player) {
    Names sounds;
    for (const Mixer::Playing& playing : player.sounding())
        sounds.push_back(playing.sound + "@" + std::to_string(playing.channel) +
                         (playing.volume > 0 ? "" : " silent"));
    return sounds;
}

inline Names openedLinks(Player& player) {
    return player.logged(JournalEntry::Kind::Open);
}

inline std::string stateName(const Player& player) {
    return std::string{nameOf(player.state())};
}

/// Milliseconds from now until input opens, to the next tick.
inline double timeToInput(Player& player) {
    const Duration start = player.now();
    player.waitForInput();
    return inMilliseconds(player.now() - start);
}

inline auto withinATickOf(double milliseconds) {
    return testing::DoubleNear(milliseconds, inMilliseconds(tickLength));
}

inline auto isAt(Vec2 place) {
    return testing::FieldsAre(testing::DoubleNear(place.x, 0.01), testing::DoubleNear(place.y, 0.01));
}

}  // namespace plumora
