/*
 * Loads the settings record from JSON, falling back to a bundled defaults file and then to
 * built-in values, and writes it back whole. Loading takes the known fields out of the record one
 * by one and keeps the remainder as text, so saving can put foreign fields back beside the current
 * ones. Values of a wrong type or range are replaced on loading instead of failing it. If a
 * damaged file can't be moved aside, saving is blocked for the rest of the run.
 */
#include "shell/save_data.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/system/json.h"

namespace plumora {
namespace {

using nlohmann::json;

constexpr std::string_view defaultsFile = "parentsDefaults.txt";

// Drives both loading and saving of the optional switches, so a switch added here is covered in
// both directions.
constexpr std::array<std::pair<const char*, std::optional<bool> SavedData::*>, 5> switches{{
    {"enableSounds", &SavedData::enableSounds},
    {"enableVoice", &SavedData::enableVoice},
    {"enableMusic", &SavedData::enableMusic},
    {"enablePromo", &SavedData::enablePromo},
    {"showRateUpfront", &SavedData::showRateUpfront},
}};

std::optional<json> readRecord(const Files& files, Folder folder, std::string_view name) {
    const auto text = files.read(folder, name, maxJsonBytes);
    auto record = text ? decodeJson(*text) : std::nullopt;
    // Valid JSON that is not an object, such as a list, counts as unreadable, because the code
    // after this looks fields up by name.
    if (record && !record->is_object()) record.reset();
    return record;
}

/// Removes a field from the record and returns it; null when there is none.
json take(json& record, const char* name) {
    // Indexing a missing name inserts a null, which the erase then removes, so the record gains
    // nothing.
    json value = std::move(record[name]);
    record.erase(name);
    return value;
}

/// Whether the documents hold anything of that name, even a file that cannot be read.
bool isThere(const Files& files, std::string_view name) {
    std::error_code ignored;
    // Asks about the link itself, so a symbolic link whose target is gone still counts as there.
    // An error in asking counts as absent unless the status says otherwise.
    return std::filesystem::exists(
        std::filesystem::symlink_status(*files.path(Folder::Documents, name), ignored));
}

std::optional<bool> asFlag(const json& value) {
    return value.is_boolean() ? std::optional{value.get<bool>()} : std::nullopt;
}

std::optional<int> asWholeNumber(const json& value, int low, int high) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // Accepts 5.0 as 5 but rejects 5.5. The range test comes first and keeps the cast below within
    // what an int holds.
    if (number < low || number > high || number != std::floor(number)) return std::nullopt;
    return static_cast<int>(number);
}

/// A counter may also be written as a text of digits.
int asCounter(json value) {
    if (const auto* text = value.get_ptr<const std::string*>()) {
        int number = 0;
        const char* end = text->data() + text->size();
        // The whole text must be digits, with at most a leading minus: "12" gives 12, while "12a"
        // stops early, stays a text and ends as 0. Digits too large for an int leave `number` at
        // 0, and "-5" falls to 0 in the range test below.
        if (std::from_chars(text->data(), end, number).ptr == end) value = number;
    }
    return asWholeNumber(value, 0, highestLaunchCount).value_or(0);
}

}  // namespace

void SaveData::load() {
    auto record = readRecord(files_, Folder::Documents, savedDataName);
    if (!record) {
        // No file at all is an ordinary first launch and needs no warning; only a file that is
        // there but unreadable has to be moved before a save may take its place.
        if (isThere(files_, savedDataName) && !files_.moveAside(savedDataName)) {
            guardsDamagedFile_ = true;
            cannotKeep();
        }
        record = readRecord(files_, Folder::Resources, defaultsFile);
    }
    if (!record) {
        savedData = {.enableSounds = true, .enableVoice = true, .enableMusic = true, .enablePromo = true};
        return;
    }
    for (const auto& [name, field] : switches) savedData.*field = asFlag(take(*record, name));
    // The stored -1 for no limit lies outside 1 to 99 and so comes back as `noTimeLimit`, just as
    // 0 or 100 would.
    savedData.equationTimeLimit =
        asWholeNumber(take(*record, "equationTimeLimit"), 1, longestTimeLimitSeconds).value_or(noTimeLimit);
    savedData.appOpenNum = asCounter(take(*record, "appOpenNum"));
    savedData.showPopupAt = asCounter(take(*record, "showPopupAt"));
    savedData.audioAlertEnabled = asFlag(take(*record, "audioAlertEnabled")).value_or(true);
    // Has to follow every `take`, so that only fields unknown to this code remain.
    otherFields_ = encodeJson(*record);
}

void SaveData::save() {
    std::string text = encode();
    if (text.size() > maxJsonBytes) {  // The next launch would refuse it, and start with the defaults.
        otherFields_ = "{}";
        text = encode();
    }
    if (guardsDamagedFile_ || !files_.write(savedDataName, text)) cannotKeep();
}

std::string SaveData::encode() const {
    json record = decodeJson(otherFields_).value_or(json::object());
    for (const auto& [name, field] : switches) {
        // A switch without a value is left out of the file, so it is still unset after the next
        // load.
        if (const auto& value = savedData.*field) record[name] = *value;
    }
    record["equationTimeLimit"] = savedData.equationTimeLimit;
    record["appOpenNum"] = savedData.appOpenNum;
    record["showPopupAt"] = savedData.showPopupAt;
    record["audioAlertEnabled"] = savedData.audioAlertEnabled;
    return encodeJson(record);
}

void SaveData::cannotKeep() {
    if (std::exchange(hasSaidSo_, true)) return;
    std::cerr << "plumora: cannot write to "
              << files_.path(Folder::Documents, savedDataName)->parent_path().string()
              << ", so the settings last only until the game ends\n";
}

}  // namespace plumora
