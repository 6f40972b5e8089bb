/*
 * Runs `SaveData` over real temporary folders and compares the JSON that ends up in savedData.txt.
 * Most cases go through `loadAndSave`, a launch that changes nothing, so any difference between
 * input and output comes from loading and saving alone. `firstRecord` is the yardstick: tests
 * compare with it directly or copy it and change single fields.
 */
#include "shell/save_data.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/system/json.h"
#include "support/temp_folder.h"

namespace plumora {
namespace {

using nlohmann::json;

const json& firstRecord() {
    static const json record = R"({"enableSounds": true, "enableVoice": true, "enableMusic": true,
        "enablePromo": true, "equationTimeLimit": -1, "appOpenNum": 0, "showPopupAt": 0,
        "audioAlertEnabled": true})"_json;
    return record;
}

/// What a launch that changes nothing leaves in the file.
json loadAndSave(const TempFolder& documents,
                 const std::filesystem::path& resources = findResourceFolder().value()) {
    const Files files{resources, documents.path()};
    SaveData saveData{files};
    saveData.load();
    saveData.save();
    return json::parse(documents.read("savedData.txt"));
}

json afterALaunch(const json& record) {
    const TempFolder documents;
    documents.write("savedData.txt", record.dump());
    return loadAndSave(documents);
}

TEST(SaveData, AFirstLaunchTakesTheDefaultsFileOrElseBuiltInValues) {
    const TempFolder documents;
    EXPECT_EQ(loadAndSave(documents), firstRecord());
    // Nothing else may be left in the folder, neither a damaged copy nor a working file.
    EXPECT_EQ(documents.list(), std::set<std::string>{"savedData.txt"});

    const TempFolder resources;
    // `{}` makes a new, empty documents folder for each call, so no earlier save can hide what the
    // defaults give.
    EXPECT_EQ(loadAndSave({}, resources.path()), firstRecord());
    // Cut off in the middle of a value: a defaults file that cannot be parsed counts as none at
    // all.
    resources.write("parentsDefaults.txt", "{\"enableVoice\": fal");
    EXPECT_EQ(loadAndSave({}, resources.path()), firstRecord());
    resources.write("parentsDefaults.txt", R"({"enableVoice": false})");
    EXPECT_EQ(loadAndSave({}, resources.path())["enableVoice"], false);
}

TEST(SaveData, ADamagedFileIsMovedAsideAndTheDefaultsAreUsed) {
    // The brackets balance, so this is valid JSON and only its depth of 100,000 can make the file
    // count as damaged.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    // Not all of these fail to parse: "[false]" and "null" are valid JSON but no objects, and one
    // good object is followed by so many spaces that the file is longer than `maxJsonBytes`.
    for (const std::string& damaged : std::initializer_list<std::string>{
             "", R"({"enableSounds": false, "appOp)", "[false]", "null", "\xff\xfe",
             R"({"enableSounds": false})" + std::string(maxJsonBytes, ' '), R"({"a": )" + nested + "}"}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        const TempFolder documents;
        documents.write("savedData.txt", damaged);
        EXPECT_EQ(loadAndSave(documents), firstRecord());
        // Compared inside EXPECT_TRUE, so that a failure does not print the very long contents.
        EXPECT_TRUE(documents.read("savedData.txt.damaged-1") == damaged);
    }
}

TEST(SaveData, ADamagedFileThatFindsNoFreeNameStaysAsItIs) {
    const TempFolder documents;
    const std::string damaged = R"({"enableSounds": false, "appOp)";
    documents.write("savedData.txt", damaged);
    // Takes every name from damaged-1 to damaged-1000, so the file cannot be moved aside.
    for (int number = 1; number <= 1000; ++number) {
        documents.write("savedData.txt.damaged-" + std::to_string(number), "older");
    }
    const Files files{findResourceFolder().value(), documents.path()};
    SaveData saveData{files};
    saveData.load();
    // A real change is waiting to be saved, yet the save must not overwrite the damaged file that
    // is still in place.
    saveData.savedData.enableMusic = false;
    saveData.save();
    // The damaged text says false; true shows that nothing was salvaged from it.
    EXPECT_EQ(saveData.savedData.enableSounds, true);
    EXPECT_EQ(documents.read("savedData.txt"), damaged);
    EXPECT_EQ(documents.read("savedData.txt.damaged-1000"), "older");
}

TEST(SaveData, EveryFieldSurvivesASaveEvenOneThatTheGameDoesNotKnow) {
    // `pupils` is the unknown field. It holds a nested null and a non-ASCII name, both of which
    // have to come back unchanged.
    const json record = R"({"enableSounds": false, "enableVoice": true, "enableMusic": false,
        "enablePromo": true, "equationTimeLimit": 99, "appOpenNum": 12, "showPopupAt": 15,
        "audioAlertEnabled": false, "showRateUpfront": false, "pupils": [{"name": "Zoë"}, null]})"_json;
    EXPECT_EQ(afterALaunch(record), record);
}

TEST(SaveData, AFileIsNeverWrittenTooLongToReadTheFieldsOfAnotherVersionGoFirst) {
    // A file as long as may be read: whole, or short of the fields that the launch adds.
    for (const bool isWhole : {true, false}) {
        SCOPED_TRACE(isWhole ? "whole" : "short of three fields");
        json record = firstRecord();
        // These two differ from the first launch, so a fallback to the defaults would be noticed.
        record["enableMusic"] = false;
        record["appOpenNum"] = 12;
        if (!isWhole) {
            // The launch puts these three back, which pushes a file that was exactly full over the
            // limit.
            for (const char* added : {"equationTimeLimit", "showPopupAt", "audioAlertEnabled"})
                record.erase(added);
        }
        // Stored empty first, so that the dump already counts the key, quotes and comma. Each 'x'
        // then adds one byte: if the dump takes 200 bytes, the filler is `maxJsonBytes` - 200
        // long.
        record["notes"] = "";
        record["notes"] = std::string(maxJsonBytes - record.dump().size(), 'x');
        ASSERT_EQ(record.dump().size(), maxJsonBytes);

        const TempFolder documents;
        documents.write("savedData.txt", record.dump());
        const json saved = loadAndSave(documents);
        EXPECT_LE(documents.read("savedData.txt").size(), maxJsonBytes);
        EXPECT_EQ(saved.contains("notes"), isWhole);
        EXPECT_EQ(saved["enableMusic"], false);
        EXPECT_EQ(saved["appOpenNum"], 12);
        // A second launch must read the file and leave it the same.
        EXPECT_EQ(loadAndSave(documents), saved);
    }
}

TEST(SaveData, ABadFieldCountsAsAbsentAndIsNotTakenFromTheDefaults) {
    struct Case {
        const char* field;
        json stored;
        json kept;  ///< Null where it stays absent.
    };
    // A time limit is kept from 1 to 99, and "7" is refused because it is text. The two counters
    // do take text that is wholly a number, so "4" gives 4, but "4th" and a value too large for a
    // 32-bit int give 0.
    for (const Case& test : std::initializer_list<Case>{
             {"enableSounds", "true", nullptr},
             {"enableMusic", 0, nullptr},
             {"showRateUpfront", json::array(), nullptr},
             {"audioAlertEnabled", "no", true},
             {"equationTimeLimit", 1, 1},
             {"equationTimeLimit", 0, -1},
             {"equationTimeLimit", 100, -1},
             {"equationTimeLimit", 2.5, -1},
             {"equationTimeLimit", "7", -1},
             {"appOpenNum", "4", 4},
             {"appOpenNum", "4th", 0},
             {"appOpenNum", "99999999999", 0},
             {"appOpenNum", -3, 0},
             {"appOpenNum", 1e300, 0},
             {"showPopupAt", "5", 5},
             {"showPopupAt", true, 0},
         }) {
        json record = firstRecord();
        record[test.field] = test.stored;
        json expected = firstRecord();
        // In a merge patch a null removes the key, so a switch with a bad value is expected to be
        // missing, although `firstRecord` has it as true.
        expected.merge_patch({{test.field, test.kept}});
        EXPECT_EQ(afterALaunch(record), expected) << test.field << " = " << test.stored;
    }
}

}  // namespace
}  // namespace plumora
