/*
 * Builds a documents folder with a record of the kit's files and checks what PromoStore removes
 * from it and how much room it grants. keepOnly works on the names in the record, and claim
 * answers with the bytes that a file may take, or 0 for none. Both depend on the record on the
 * disk, so the tests write it before they make a store.
 */
#include "parents/zandrel/promo_store.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "parents/zandrel/promo_sync.h"
#include "support/temp_folder.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct PromoStoreTest : testing::Test {
    // Declared in this order because documents and files are built from the path of root.
    TempFolder root;
    fs::path documents = root.path() / "documents";
    Files files{root.path() / "resources", documents};

    /// As a record that an older game, or a hand, may have left.
    void record(const std::vector<std::string>& names) const {
        root.write("documents/zandrelFiles.txt", json(names).dump());
    }

    /// Files of these sizes, named in the record as the kit's.
    void keep(const std::vector<std::size_t>& sizes) const {
        std::vector<std::string> names;
        for (const std::size_t bytes : sizes) {
            // The name is made before the list grows, so the names start at file0, which a test
            // below relies on.
            names.push_back("file" + std::to_string(names.size()));
            root.write("documents/" + names.back(), std::string(bytes, 'x'));
        }
        record(names);
    }

    /// What the kit's files take of the disk, as the system counts it.
    std::uintmax_t diskBytesTaken() const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : fs::directory_iterator{documents}) {
            // lstat measures a link itself and not the file it leads to, and st_blocks counts
            // units of 512 bytes whatever the block size of the disk.
            struct stat status {};
            if (entry.path().filename() != "zandrelFiles.txt" && lstat(entry.path().c_str(), &status) == 0)
                bytes += static_cast<std::uintmax_t>(status.st_blocks) * 512;
        }
        return bytes;
    }
};

TEST_F(PromoStoreTest, ANameThatLeavesTheRecordRemovesAFileOfItsOwnAndNothingElse) {
    root.write("elsewhere", "not the kit's");
    root.write("documents/file", "the kit's");
    root.write("documents/second name", "the kit's too");
    // A hard link is a file name like any other: removing it leaves the same contents under the
    // name elsewhere.
    fs::create_hard_link(root.path() / "elsewhere", documents / "second name of elsewhere");
    fs::create_symlink(root.path() / "elsewhere", documents / "link");
    fs::create_symlink("nowhere", documents / "broken link");
    fs::create_directory(documents / "empty folder");
    root.write("documents/folder/inside", "not the kit's");
    ASSERT_EQ(mkfifo((documents / "pipe").c_str(), 0600), 0);
    const std::vector<std::string> strangers = {"link", "broken link", "empty folder", "folder", "pipe"};
    std::vector<std::string> named = strangers;
    named.insert(named.end(), {"file", "second name", "second name of elsewhere"});
    record(named);

    PromoStore{files}.keepOnly({});

    // The status is taken of a link itself, because exists alone would follow the broken one and
    // call it missing.
    for (const std::string& name : strangers) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(documents / name))) << name << " was removed";
    }
    for (const char* name : {"file", "second name", "second name of elsewhere"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(documents / name))) << name << " stayed";
    }
    EXPECT_EQ(root.read("elsewhere"), "not the kit's");
    EXPECT_EQ(root.read("documents/folder/inside"), "not the kit's");
    // The strangers leave the record too, although they stay on the disk.
    EXPECT_EQ(json::parse(root.read("documents/zandrelFiles.txt")), json::array());
}

/// Each file takes whole blocks of the disk, and at least one however small it is.
TEST_F(PromoStoreTest, TheLimitCountsTheDiskThatTheFilesTake) {
    const std::size_t block = files.blockBytes();
    const std::size_t most = maxPromoFileBytes;
    static_assert(maxPromoTotalBytes == 4 * maxPromoFileBytes);
    // Files of 40 blocks and a byte take 41 blocks each, so that these take the whole limit on the disk.
    const std::vector<std::size_t> filling(maxPromoTotalBytes / (41 * block) + 1, 40 * block + 1);
    ASSERT_LT(filling.size() * filling.front(), maxPromoTotalBytes);
    struct Case {
        const char* what;
        std::vector<std::size_t> sizes;  ///< Of the files that the kit keeps.
        std::size_t room;                ///< For the next one.
    };
    // Three of the largest files leave room for one more. An empty file or one of a byte costs a
    // whole block of that room, hence most - block.
    const std::vector<Case> cases = {
        {"files that leave room in bytes, but none on the disk", filling, 0},
        {"three of the largest files and an empty one", {most, most, most, 0}, most - block},
        {"three of the largest files and one of a byte", {most, most, most, 1}, most - block},
        {"three of the largest files", {most, most, most}, most},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.what);
        root.clear();
        keep(expected.sizes);
        const std::size_t room = PromoStore{files}.claim("new");
        EXPECT_EQ(room, expected.room);
        if (room == 0) continue;
        // Fills the room to the last byte, so that an answer too large by a block shows up in the
        // real use of the disk.
        root.write("documents/new", std::string(room, 'x'));
        EXPECT_LE(diskBytesTaken(), maxPromoTotalBytes);
    }
}

TEST_F(PromoStoreTest, AsManyFilesAsTheKitMayKeepLeaveRoomForNoOther) {
    keep(std::vector<std::size_t>(maxPromoFiles, 0));
    PromoStore store{files};
    EXPECT_EQ(store.claim("new"), 0);
    EXPECT_GT(store.claim("file0"), 0) << "one of its own files may come again";
}

}  // namespace
}  // namespace plumora
