#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/files.h"

namespace plumora {

inline constexpr std::string_view savedDataName = "savedData.txt";

inline constexpr int noTimeLimit = -1;
inline constexpr int longestTimeLimitSeconds = 99;
inline constexpr int highestLaunchCount = 1'000'000'000;

/// What lasts from one launch to the next. A switch that the file lacks counts as off.
struct SavedData {
    std::optional<bool> enableSounds;
    std::optional<bool> enableVoice;
    std::optional<bool> enableMusic;
    std::optional<bool> enablePromo;
    int equationTimeLimit = noTimeLimit;  ///< Seconds for one quiz question.
    int appOpenNum = 0;                   ///< Launches counted so far.
    int showPopupAt = 0;  ///< The launch at which the rating prompt is due; 0 for not yet set.
    std::optional<bool> showRateUpfront;  ///< False once the review page has been opened.
    bool audioAlertEnabled = true;        ///< False once the mute warning has been read.
};

/// Keeps `savedData` in the documents folder.
class SaveData {
public:
    explicit SaveData(const Files& files) : files_(files) {}

    /// Reads the saved file, or else the defaults. A damaged file is moved aside for a parent to rescue.
    void load();
    /// Replaces the file with the whole record. When that fails, the old file stays; so does a damaged one
    /// that could not be moved aside. The fields of another version go first when a file with them would be
    /// too long to read.
    void save();

    SavedData savedData;

private:
    std::string encode() const;
    /// Says once, on standard error, that the settings will not outlast this run. The game plays on.
    void cannotKeep();

    const Files& files_;
    std::string otherFields_ = "{}";  ///< What another version of the game stored, as a JSON object.
    bool hasSaidSo_ = false;
    bool guardsDamagedFile_ = false;  ///< The damaged file is still where the record would go.
};

}  // namespace plumora
