#pragma once

#include <utility>

#include "platform/platform.h"
#include "shell/band.h"
#include "shell/buttons.h"
#include "shell/fonts.h"
#include "shell/keys/keys.h"
#include "shell/layers.h"
#include "shell/metrics.h"
#include "shell/save_data.h"
#include "shell/screen_control.h"
#include "shell/sound/sound_bank.h"
#include "shell/version.h"

namespace plumora {

/// What the menus, the parents' area and the games all stand on. `App` owns the only one.
struct Shell {
    Shell(Platform& platform, const VersionInfo& version, Buttons::Listener buttonTouched)
        : timeline(platform.timeline),
          random(platform.random),
          variant(version, platform.device),
          metrics(platform.screen),
          layers(platform.stage.root()),
          saveData(platform.files),
          sounds(timeline, platform.mixer, saveData.savedData),
          fonts(platform.assets, variant.isAndroid),
          keys(timeline, platform.input, platform.device, variant.myData, variant.handlesBack()),
          band(timeline, layers, metrics),
          buttons(timeline, layers.stage, metrics, variant, std::move(buttonTouched)) {}

    SavedData& savedData() { return saveData.savedData; }

    Timeline& timeline;
    Random& random;
    const Variant variant;
    const Metrics metrics;
    const Layers layers;
    SaveData saveData;
    SoundBank sounds;
    const Fonts fonts;
    Keys keys;
    Band band;
    Buttons buttons;
    ScreenControl screen;
    bool launchCounted = false;  ///< Whether start-up has counted this launch in the saved data yet.
};

}  // namespace plumora
