#pragma once

#include <string>
#include <string_view>

#include "platform/input/events.h"
#include "platform/system/device.h"
#include "platform/time/scope.h"

namespace plumora {

/// A key of the remote, with the phases of a touch.
struct RemoteKeyEvent {
    std::string keyName;
    TouchPhase phase = TouchPhase::Began;
    int nativeKeyCode = 0;
    Duration time{};
};

/// The remote's name for a native key code; empty for a key that the remote lacks.
std::string_view remoteKeyName(OperatingSystem system, int nativeKeyCode);

/// Turns raw keys into those of a television's remote. On Windows and macOS the keyboard stands in for it.
class ZqEasyFTV {
public:
    ZqEasyFTV(Timeline& timeline, Input& input, OperatingSystem system);

    Signal<const RemoteKeyEvent&> onFTVKey;

private:
    void translate(KeyEvent& event);

    Scope scope_;
    const Timeline& timeline_;
    OperatingSystem system_;
};

}  // namespace plumora
