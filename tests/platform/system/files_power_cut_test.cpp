#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/system/files.h"
#include "support/temp_folder.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

enum class Call { Open, Write, Fsync, Rename };

/// Passes every call on to the system, and keeps beside it what a power cut would leave of one folder. Of a
/// file, the content it had at its last fsync. Of the folder's names, those it had at its last fsync,
/// followed by any first part of the changes since, in their order: a journal may commit a rename before the
/// folder is synced. Of the folder itself, nothing if it was made but the folder that holds it has not been
/// synced since. Files are known by the names they have in the folder.
class PowerCutDisk final : public DiskCalls {
public:
    explicit PowerCutDisk(fs::path folder)
        : folder_(std::move(folder)), folderOnDisk_(fs::is_directory(folder_)) {}

    /// When set, runs after every call that went through, named like "rename .unfinished-write save".
    std::function<void(const std::string& call)> afterEachCall;

    /// What a cut now could leave at that name, for each way it may fall: the content, or nothing.
    std::set<std::optional<std::string>> afterACut(const std::string& name) const {
        std::set<std::optional<std::string>> outcomes;
        if (!folderOnDisk_) outcomes.insert(std::nullopt);
        for (std::size_t kept = 0; kept <= unsyncedChanges_.size(); ++kept) {
            auto names = syncedNames_;
            for (std::size_t change = 0; change < kept; ++change) apply(unsyncedChanges_[change], names);
            const auto found = names.find(name);
            outcomes.insert(found == names.end() ? std::nullopt
                                                 : std::optional{files_[found->second].synced});
        }
        return outcomes;
    }

    /// All is on the disk, as it is some seconds after the last write.
    void settle() {
        for (File& file : files_) file.synced = file.written;
        folderOnDisk_ = true;
        syncedNames_ = names_;
        unsyncedChanges_.clear();
    }

    /// The call of that kind with this number, counting from 1, fails and changes nothing.
    void fail(Call call, int number) { failing_ = {call, number}; }

    int open(const char* path, int flags, mode_t mode) override {
        if (fails(Call::Open)) return failWith(EIO);
        const int id = ::open(path, flags, mode);
        if (id < 0) return id;
        const std::string name = nameOf(path);
        interruptNextWrite_ = true;
        if ((flags & O_DIRECTORY) != 0) {
            folders_[id] = name;
        } else if (names_.contains(name)) {
            descriptors_[id] = names_[name];
            if ((flags & O_TRUNC) != 0) files_[names_[name]].written.clear();
        } else {
            files_.emplace_back();
            const Change created{.to = name, .file = files_.size() - 1};
            apply(created, names_);
            unsyncedChanges_.push_back(created);
            descriptors_[id] = created.file;
        }
        report("open " + name);
        return id;
    }

    /// As the system may: the first write after an open is interrupted by a signal, and none takes
    /// everything.
    ssize_t write(int id, const void* bytes, std::size_t count) override {
        if (fails(Call::Write)) return failWith(ENOSPC);
        if (std::exchange(interruptNextWrite_, false)) return failWith(EINTR);
        const ssize_t written = ::write(id, bytes, std::min(count, mostBytesAtOnce));
        if (written > 0) files_[descriptors_.at(id)].written.append(static_cast<const char*>(bytes), written);
        report("write");
        return written;
    }

    /// A failed fsync may have lost what was written, and so it is kept as unsynced.
    int fsync(int id) override {
        if (fails(Call::Fsync)) return failWith(EIO);
        const int result = ::fsync(id);
        if (result != 0) return result;
        if (descriptors_.contains(id)) {
            File& file = files_[descriptors_[id]];
            file.synced = file.written;
        } else if (folders_[id] == ".") {
            syncedNames_ = names_;
            unsyncedChanges_.clear();
        } else if (folders_[id] == "..") {
            folderOnDisk_ = true;
        }
        report(descriptors_.contains(id) ? "fsync of a file" : "fsync of the folder " + folders_[id]);
        return result;
    }

    int rename(const char* from, const char* to) override {
        if (fails(Call::Rename)) return failWith(EIO);
        const int result = ::rename(from, to);
        if (result != 0) return result;
        const Change renamed{.from = nameOf(from), .to = nameOf(to), .file = names_.at(nameOf(from))};
        apply(renamed, names_);
        unsyncedChanges_.push_back(renamed);
        report("rename " + renamed.from + " " + renamed.to);
        return result;
    }

    int close(int id) override {
        descriptors_.erase(id);
        folders_.erase(id);
        return ::close(id);
    }

private:
    static constexpr std::size_t mostBytesAtOnce = 100'000;

    struct File {
        std::string written;
        std::string synced;
    };
    using Names = std::map<std::string, std::size_t>;
    /// A name given to a file, and taken from another unless `from` is empty.
    struct Change {
        std::string from;
        std::string to;
        std::size_t file;
    };

    static void apply(const Change& change, Names& names) {
        names.erase(change.from);
        names[change.to] = change.file;
    }

    std::string nameOf(const char* path) const { return fs::path{path}.lexically_relative(folder_); }

    bool fails(Call call) {
        if (!failing_ || failing_->first != call || --failing_->second > 0) return false;
        failing_.reset();
        return true;
    }

    void report(const std::string& call) const {
        if (afterEachCall) afterEachCall(call);
    }

    static int failWith(int error) {
        errno = error;
        return -1;
    }

    fs::path folder_;
    std::vector<File> files_;
    Names names_;
    Names syncedNames_;
    std::vector<Change> unsyncedChanges_;
    /// The file that each open descriptor of a file has.
    std::map<int, std::size_t> descriptors_;
    /// The name of each open folder: "." for this one, ".." for the one that holds it.
    std::map<int, std::string> folders_;
    bool folderOnDisk_;
    std::optional<std::pair<Call, int>> failing_;
    bool interruptNextWrite_ = false;
};

/// A game's documents on that disk.
struct Documents {
    TempFolder root;
    PowerCutDisk disk{root.path() / "documents"};
    Files files{root.path() / "resources", root.path() / "documents", disk};

    /// Short words for a document's content, so that a failure does not print whole saves.
    std::string describe(const std::optional<std::string>& content) const {
        if (!content) return "no document";
        if (*content == oldSave) return "old";
        if (*content == newSave) return "new";
        return std::to_string(content->size()) + " other bytes";
    }

    std::set<std::string> whatACutLeaves() const {
        std::set<std::string> outcomes;
        for (const auto& content : disk.afterACut("save")) outcomes.insert(describe(content));
        return outcomes;
    }

    std::string whatIsThere() const {
        return describe(files.read(Folder::Documents, "save", std::numeric_limits<std::size_t>::max()));
    }

    /// Saves the new content, and checks what a cut after each call that it makes could leave.
    bool saveCuttingAnywhere(const testing::Matcher<std::string>& whole) {
        disk.afterEachCall = [&](const std::string& call) {
            EXPECT_THAT(whatACutLeaves(), Each(whole)) << "cut after " << call;
        };
        const bool saved = files.write("save", newSave);
        disk.afterEachCall = nullptr;
        return saved;
    }

    void haveTheOldSaveOnDisk() {
        ASSERT_TRUE(files.write("save", oldSave));
        disk.settle();
    }

    const std::string oldSave = std::string(200'000, 'o');
    const std::string newSave = std::string(300'000, 'n');
};

TEST(FilesPowerCut, LeavesTheOldDocumentOrTheNewAndOnceSavedTheNew) {
    Documents first;
    ASSERT_TRUE(first.saveCuttingAnywhere(AnyOf("no document", "new")));
    EXPECT_THAT(first.whatACutLeaves(), ElementsAre("new")) << "cut after the first save";

    Documents later;
    later.haveTheOldSaveOnDisk();
    later.root.write("documents/.unfinished-write", std::string(400'000, 'd'));  // Left by a crash.
    ASSERT_TRUE(later.saveCuttingAnywhere(AnyOf("old", "new")));
    EXPECT_THAT(later.whatACutLeaves(), ElementsAre("new")) << "cut after the save";
    EXPECT_EQ(later.whatIsThere(), "new");
}

TEST(FilesPowerCut, AFailedCallFailsTheSaveAndLeavesTheDocumentWhole) {
    struct Case {
        std::string failure;
        Call call;
        int number;
        std::string left;
    };
    const std::vector<Case> cases{
        {"opening the folder", Call::Open, 1, "old"},   {"opening the draft", Call::Open, 2, "old"},
        {"a later write", Call::Write, 3, "old"},       {"syncing the draft", Call::Fsync, 1, "old"},
        {"renaming the draft", Call::Rename, 1, "old"}, {"syncing the folder", Call::Fsync, 2, "new"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.failure);
        Documents documents;
        documents.haveTheOldSaveOnDisk();
        documents.disk.fail(expected.call, expected.number);

        EXPECT_FALSE(documents.saveCuttingAnywhere(AnyOf("old", "new")));
        EXPECT_THAT(documents.whatACutLeaves(), Each(AnyOf("old", "new")));
        EXPECT_EQ(documents.whatIsThere(), expected.left);
        EXPECT_THAT(documents.root.list(), ElementsAre("documents/save"));
    }
}

}  // namespace
}  // namespace plumora
