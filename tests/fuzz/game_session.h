#pragma once

#include "app/app.h"
#include "app/options.h"
#include "fuzz/scratch_folder.h"
#include "platform/host/headless_host.h"

namespace plumora {

/// One game on a headless host for the whole run, with documents of its own: a child does not restart it
/// either, nor does a driver.
struct GameSession {
    GameSession() : options(parseOptions({"--documents", documents.path()}, HostKind::Headless)) {}

    ScratchFolder documents;
    Options options;
    HeadlessHost host{options.platform, options.epoch};
    App app{host.platform(), options.version, options.settings};
};

}  // namespace plumora
