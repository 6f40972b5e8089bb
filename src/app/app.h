#pragma once

#include <optional>

#include "game/flow/game_flow.h"
#include "menus/dispatcher.h"
#include "parents/alert_link.h"
#include "parents/gate/parental_gate.h"
#include "parents/zandrel/zandrel.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace plumora {

/// The whole game. It owns every part, wires the few calls that go upwards, and runs the start-up: the logo
/// fades in while the promotions are fetched, then everything is built and loaded, and the title takes over.
class App {
public:
    App(Platform& platform, VersionInfo version, AppSettings settings);

    ScreenState currentState() const { return shell_.screen.currentState(); }
    bool buttonsActive() const { return shell_.screen.buttonsActive(); }

private:
    void init();
    void finishInit();
    void startLogoFade();
    void checkIfMuted(bool muted);
    void alertSelect();
    void finishLoading();

    Platform& platform_;
    const VersionInfo version_;
    const AppSettings settings_;
    Shell shell_;
    Zandrel zandrel_;
    AlertLink alertLink_;
    ParentalGate parentalGate_;
    GameFlow gameFlow_;
    std::optional<Dispatcher> dispatcher_;  ///< The menus show saved and fetched settings, so they come last.
    Scope scope_;
    Node logo_;
};

}  // namespace plumora
