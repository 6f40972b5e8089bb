#pragma once

#include <optional>

#include "platform/input/events.h"
#include "platform/system/device.h"
#include "platform/time/scope.h"
#include "shell/keys/key.h"
#include "shell/keys/zq_easy_ftv.h"
#include "shell/version.h"

namespace plumora {

/// The one source of key presses for all screens: the remote's in TV-remote mode, the raw keys in controller
/// mode, and none on a touch device.
class Keys {
public:
    /// With `handlesBack`, a controller's back keys are reported handled, going down and coming up.
    Keys(Timeline& timeline, Input& input, const Device& device, DeviceFlags myData,
         bool handlesBack = false);

    /// Where any key would do, a controller's menu key still does not: it calls up the console's own menu.
    bool belongsToConsole(Key key) const { return key == Key::Menu && !remote_; }

    Signal<Key> pressed;

private:
    Scope scope_;
    std::optional<ZqEasyFTV> remote_;
};

}  // namespace plumora
