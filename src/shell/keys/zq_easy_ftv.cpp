/*
 * Translates native key codes into the remote's key names and emits them as touch-like events.
 * Listening starts a short delay after construction and belongs to the scope, so it ends with the
 * object. Each raw event is looked up in the column of the running system, and codes without an
 * entry go no further than the lookup.
 */
#include "shell/keys/zq_easy_ftv.h"

#include <array>
#include <optional>

namespace plumora {
namespace {

constexpr Duration startDelay = 100ms;

struct RemoteKey {
    std::string_view keyName;
    std::optional<int> television;
    std::optional<int> windows;
    std::optional<int> macOS;
};

// A column left out is an empty optional, which equals no code, so the second "back" row matches
// in the television column alone.
constexpr std::array<RemoteKey, 14> keyMap{{
    {"up", 19, 38, 126},
    {"down", 20, 40, 125},
    {"left", 21, 37, 123},
    {"right", 22, 39, 124},
    {"select", 23, 83, 1},
    {"back", 4, 66, 11},
    {"back", 97},
    {"menu", 82, 77, 46},
    {"mediaRewind", 89, 82, 15},
    {"mediaFastForward", 90, 70, 3},
    {"mediaPlayPause", 85, 80, 35},
    {"buttonA", 96},
    {"buttonX", 99},
    {"buttonY", 100},
}};

}  // namespace

std::string_view remoteKeyName(OperatingSystem system, int nativeKeyCode) {
    // Any system but Windows and macOS uses the television column. The column matters: code 82 is
    // "menu" there but "mediaRewind" on Windows.
    auto column = &RemoteKey::television;
    if (system == OperatingSystem::Windows) column = &RemoteKey::windows;
    if (system == OperatingSystem::MacOS) column = &RemoteKey::macOS;
    for (const RemoteKey& key : keyMap) {
        if (key.*column == nativeKeyCode) return key.keyName;
    }
    return {};
}

ZqEasyFTV::ZqEasyFTV(Timeline& timeline, Input& input, OperatingSystem system)
    : scope_(timeline), timeline_(timeline), system_(system) {
    scope_.after(startDelay, [this, &input] {
        scope_.listen(input.keys, [this](KeyEvent& event) { translate(event); });
    });
}

void ZqEasyFTV::translate(KeyEvent& event) {
    // Overwrites the raw event's name even when the key is unknown, leaving it empty; such an
    // event is neither marked handled nor emitted.
    event.keyName = remoteKeyName(system_, event.nativeKeyCode);
    if (event.keyName.empty()) return;
    event.handled = true;
    const TouchPhase phase = event.phase == KeyPhase::Down ? TouchPhase::Began : TouchPhase::Ended;
    onFTVKey.emit({event.keyName, phase, event.nativeKeyCode, timeline_.now()});
}

}  // namespace plumora
