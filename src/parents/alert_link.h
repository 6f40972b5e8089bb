#pragma once

#include "platform/system/alerts.h"
#include "shell/save_data.h"
#include "shell/settings.h"

namespace plumora {

/// Counts a launch in `savedData`. Returns whether the rating prompt is due, and if so schedules the next.
bool countLaunch(SavedData& savedData, const RatePromptValues& values);

/// Counts launches, and at the cadence of the settings asks in an alert for a review.
class AlertLink {
public:
    AlertLink(Timeline& timeline, Alerts& alerts, SaveData& saveData)
        : scope_(timeline), alerts_(alerts), saveData_(saveData) {}

    void newLaunch(const RatePromptValues& values, Callback openReviewPage);

private:
    Scope scope_;
    Alerts& alerts_;
    SaveData& saveData_;
};

}  // namespace plumora
