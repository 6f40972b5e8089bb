/*
 * Runs the file functions against a real temporary folder, and stages crashes and full disks in
 * forked child processes. Such a child limits its own file size or sets a timer, saves, and
 * reports through its exit status or the signal that ended it; the parent then inspects the folder
 * that both share. Documents are saved by way of a draft named .unfinished-write beside them,
 * which is why several tests look for leftovers as well as at the saved content.
 */
#include "platform/system/files.h"

#include <csignal>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace plumora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// Runs `work` in a process of its own, which exits with 0 when it returns true.
pid_t startChild(const std::function<bool()>& work) {
    const pid_t child = fork();
    // _exit skips the exit handlers and the flushing of stdio buffers that the child inherited
    // from the test program, which would otherwise run twice.
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool wasKilled(pid_t child) {
    const int status = waitFor(child);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// A write beyond `bytes` now fails, or kills the process if that is how `onOverflow` takes the signal.
void limitFileSize(rlim_t bytes, sighandler_t onOverflow) {
    // The hard limit falls along with the soft one, and an unprivileged process cannot raise it
    // again, so this belongs in a child that is about to end.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, onOverflow);
}

// SIGKILL cannot be caught and lets no cleanup run, so the process stops in the middle of its
// write as in a crash.
void die(int /*signal*/) {
    std::raise(SIGKILL);
}

struct FilesTest : testing::Test {
    TempFolder root;
    Files files{root.path() / "resources", root.path() / "documents"};
    const std::string oldSave = std::string(200'000, 'o');
    const std::string newSave = std::string(300'000, 'n');

    void crashWhileWriting(const char* name) const {
        const pid_t child = startChild([&] {
            // Half of 300,000 bytes: the kernel sends SIGXFSZ once 150,000 are in the file and
            // more is written.
            limitFileSize(newSave.size() / 2, die);
            return files.write(name, newSave);
        });
        EXPECT_TRUE(wasKilled(child));
    }

    bool saveIsWhole() const {
        const std::string save = root.read("documents/save");
        return save == oldSave || save == newSave;
    }
};

TEST_F(FilesTest, AWriteMakesTheFolderAndReplacesTheWholeDocument) {
    ASSERT_TRUE(files.write("save", "a longer first version"));
    ASSERT_TRUE(files.write("save", "a\0b"s));

    EXPECT_EQ(files.read(Folder::Documents, "save", 3), "a\0b"s);
    // A document longer than the limit gives nothing, not its first 2 bytes.
    EXPECT_EQ(files.read(Folder::Documents, "save", 2), std::nullopt);
    EXPECT_FALSE(files.exists(Folder::Resources, "save"));
    EXPECT_THAT(root.list(), ElementsAre("documents/save"));
}

TEST_F(FilesTest, NoNameLeadsOutsideItsFolder) {
    root.write("secret", "kept");
    root.write("documents/inner/file", "kept");

    // The name with a null byte would reach the existing inner/file if it were cut at the null, as
    // a C string is.
    for (const std::string& name : {"../secret"s, "inner/../../secret"s, (root.path() / "secret").string(),
                                    "inner/file\0.png"s, ".."s, "."s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.read(Folder::Documents, name, 100), std::nullopt);
        EXPECT_FALSE(files.write(name, "lost"));
        EXPECT_FALSE(files.moveAside(name));
    }
    EXPECT_THAT(root.list(), ElementsAre("documents/inner/file", "secret"));
}

TEST_F(FilesTest, AFolderOrAPipeIsNoFile) {
    root.write("resources/Audio/more/c.mp3", "");
    root.write("resources/Audio/b.mp3", "");
    root.write("resources/Audio/a.mp3", "");
    // Opening a pipe for reading normally blocks until a writer comes, so a read that did not rule
    // pipes out could hang here.
    ASSERT_EQ(mkfifo((root.path() / "resources/Audio/pipe").c_str(), 0600), 0);

    EXPECT_THAT(files.listResources("Audio"), ElementsAre("Audio/a.mp3", "Audio/b.mp3"));
    EXPECT_THAT(files.listResources("Missing"), ElementsAre());
    EXPECT_EQ(files.read(Folder::Resources, "Audio/a.mp3", 100), "");
    EXPECT_EQ(files.read(Folder::Resources, "Audio/more", 100), std::nullopt);
    EXPECT_EQ(files.read(Folder::Resources, "Audio/pipe", 100), std::nullopt);
}

TEST_F(FilesTest, MovingAsideNeverOverwrites) {
    for (const char* content : {"first", "second"}) {
        files.write("save", content);
        EXPECT_TRUE(files.moveAside("save"));
    }
    EXPECT_FALSE(files.moveAside("save"));
    EXPECT_EQ(root.read("documents/save.damaged-1"), "first");
    EXPECT_EQ(root.read("documents/save.damaged-2"), "second");
}

TEST_F(FilesTest, AFullDiskLeavesTheOldContentAndNoLitter) {
    files.write("save", oldSave);
    // Room for 0, 150,000 and 299,999 bytes: the last is one byte short, so even the smallest
    // shortfall must be noticed.
    for (const rlim_t room : {rlim_t{0}, newSave.size() / 2, newSave.size() - 1}) {
        const pid_t child = startChild([&] {
            // With the signal ignored, the write fails with EFBIG instead of killing the child.
            limitFileSize(room, SIG_IGN);
            return !files.write("save", newSave);
        });
        EXPECT_EQ(waitFor(child), 0) << "the write claimed success with room for " << room;
        EXPECT_TRUE(root.read("documents/save") == oldSave);
        EXPECT_THAT(root.list(), ElementsAre("documents/save"));
    }
}

TEST_F(FilesTest, WhatCrashesLeaveBehindIsOneFileThatPassesForNoDocument) {
    // Three names, one leftover: the saves share one draft name, so a later crash replaces what an
    // earlier one left.
    for (const char* name : {"save", "cache", "picture"}) crashWhileWriting(name);
    ASSERT_EQ(root.list().size(), 1);
    const std::string litter = std::filesystem::path{*root.list().begin()}.filename();
    EXPECT_FALSE(files.exists(Folder::Documents, litter));
    EXPECT_FALSE(files.write(litter, "a download of that name"));

    EXPECT_TRUE(files.write("save", oldSave));
    EXPECT_TRUE(root.read("documents/save") == oldSave);
    EXPECT_THAT(root.list(), ElementsAre("documents/save"));
}

/// Every save goes through the draft's name, and another program may have put anything there.
TEST_F(FilesTest, WhateverLiesAtTheDraftsNameIsNeitherWrittenIntoNorWaitedOnNorInTheWay) {
    namespace fs = std::filesystem;
    const fs::path draft = root.path() / "documents/.unfinished-write";
    const fs::path elsewhere = root.path() / "elsewhere";
    int pipeReader = -1;  // Open, so that a short save written into the pipe would be seen, not block.
    const auto makeSocket = [&] {
        sockaddr_un address{.sun_family = AF_UNIX};
        draft.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool made = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(socket);
        return made;
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"a draft that a crash left",
         [&] { return root.write("documents/.unfinished-write", "half"), true; }},
        {"a second name of a file elsewhere", [&] { return link(elsewhere.c_str(), draft.c_str()) == 0; }},
        {"a link to a file elsewhere", [&] { return symlink(elsewhere.c_str(), draft.c_str()) == 0; }},
        {"a link that leads nowhere", [&] { return symlink("nowhere", draft.c_str()) == 0; }},
        {"a pipe",
         [&] {
             pipeReader = mkfifo(draft.c_str(), 0600) == 0 ? open(draft.c_str(), O_RDONLY | O_NONBLOCK) : -1;
             return pipeReader >= 0;
         }},
        {"a socket", makeSocket},
        {"a device", [&] { return mknod(draft.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"an empty folder", [&] { return fs::create_directory(draft); }},
        {"a folder with a file",
         [&] { return root.write("documents/.unfinished-write/file", "kept"), true; }},
    };
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        root.clear();
        root.write("elsewhere", "not the game's");
        ASSERT_TRUE(files.write("save", "old"));
        if (!put()) {
            ASSERT_STREQ(what, "a device") << "only making a device may need rights that the test lacks";
            continue;
        }
        EXPECT_TRUE(files.write("save", "new"));
        EXPECT_EQ(root.read("documents/save"), "new");
        EXPECT_EQ(root.read("elsewhere"), "not the game's");
        // In the hard link case the count was 2 before the save; 1 means that the draft's name was
        // taken away and not renamed to save.
        EXPECT_EQ(fs::hard_link_count(elsewhere), 1) << "the save shares the file elsewhere";
        // symlink_status looks at the link itself, so one that leads nowhere would still be found.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        if (pipeReader >= 0) {
            char byte = 0;
            // An empty pipe reads 0 without a writer and -1 with one, while a written byte would
            // read 1.
            EXPECT_LE(read(pipeReader, &byte, 1), 0) << "the save was written into the pipe";
            close(std::exchange(pipeReader, -1));
        }
        const std::string aside = "documents/.unfinished-write.damaged-1/file";
        // A folder that holds something is moved aside with its content, not deleted; in the other
        // cases nothing may appear there.
        EXPECT_EQ(root.list().contains(aside), what == std::string_view{"a folder with a file"});
        if (root.list().contains(aside)) {
            EXPECT_EQ(root.read(aside), "kept");
        }
    }
}

TEST_F(FilesTest, TwoGamesKilledInTheMiddleOfSavingLeaveTheOldContentOrTheNew) {
    const auto saveUntilKilled = [this](suseconds_t lifeMicroseconds) {
        return startChild([=, this] {
            const itimerval life{.it_value = {.tv_usec = lifeMicroseconds}};
            std::signal(SIGALRM, die);
            setitimer(ITIMER_REAL, &life, nullptr);
            while (files.write("save", newSave) && files.write("save", oldSave) && saveIsWhole()) continue;
            // Reached only when a save failed or was torn: the exit is then an ordinary one, which
            // wasKilled tells apart from the alarm's SIGKILL.
            return false;
        });
    };
    files.write("save", oldSave);
    // Lives of 100, 350 and so on up to 9,850 microseconds make 40 rounds, so that the kills fall
    // at different points of a save.
    for (suseconds_t life = 100; life < 10'000; life += 250) {
        // The list starts both children before the first is waited for, so they save at the same
        // time; the second is given twice the life, to go on over what the first left.
        for (const pid_t game : {saveUntilKilled(life), saveUntilKilled(life * 2)}) {
            EXPECT_TRUE(wasKilled(game)) << "a save failed or was torn";
        }
        ASSERT_TRUE(saveIsWhole()) << "after " << life << " microseconds";
    }
}

TEST(DocumentsFolder, FollowsTheXdgRules) {
    const auto isChosen = [](const char* dataHome, const char* expected) {
        // The environment is changed in a child, so it stays as it was for the tests that follow.
        return 0 == waitFor(startChild([=] {
                   setenv("HOME", "/home/kim", 1);
                   setenv("XDG_DATA_HOME", dataHome, 1);
                   return defaultDocumentsFolder() == expected;
               }));
    };
    EXPECT_TRUE(isChosen("/data", "/data/plumora"));
    EXPECT_TRUE(isChosen("", "/home/kim/.local/share/plumora"));
    EXPECT_TRUE(isChosen("relative", "/home/kim/.local/share/plumora"));
}

}  // namespace
}  // namespace plumora
