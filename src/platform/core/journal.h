#pragma once

#include <string>

#include "platform/core/signal.h"

namespace plumora {

/// Something the game did that leaves no trace on the stage.
struct JournalEntry {
    enum class Kind { Play, Open, Alert, Missing };

    Kind kind;
    std::string subject;  ///< The sound's file, the link, the alert's message or the missing file.
    int channel = 0;      ///< Where a sound plays; 0 for the one-shot player.
};

/// The services write here; the headless host reads along.
using Journal = Signal<const JournalEntry&>;

}  // namespace plumora
