/*
 * Chooses one source of key presses at construction and emits each press on `pressed` when the key
 * goes down, not when it comes up.
 */
#include "shell/keys/keys.h"

#include "shell/keys/simulator_controller.h"

namespace plumora {

Keys::Keys(Timeline& timeline, Input& input, const Device& device, DeviceFlags myData, bool handlesBack)
    : scope_(timeline) {
    // Listens ahead of the controller branch below, which reads the name that this rewrites.
    if (device.simulator) scope_.listen(input.keys, simulatorController::rename);
    if (myData.isFireTV) {
        remote_.emplace(timeline, input, device.system());
        scope_.listen(remote_->onFTVKey, [this](const RemoteKeyEvent& event) {
            if (event.phase == TouchPhase::Began) pressed.emit(keyNamed(event.keyName));
        });
    } else if (myData.isController) {
        scope_.listen(input.keys, [this, handlesBack](KeyEvent& event) {
            const Key key = keyNamed(event.keyName);
            // Stands before the phase test so that the release is marked handled along with the
            // press.
            if (handlesBack && isBackKey(key)) event.handled = true;
            if (event.phase == KeyPhase::Down) pressed.emit(key);
        });
    }
}

}  // namespace plumora
