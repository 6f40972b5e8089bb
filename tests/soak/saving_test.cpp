#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/save_data.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

using testing::AnyOf;

/// While it lasts, no file can grow beyond `room` bytes: nor can the test's output, when it goes to a file.
/// That output works again afterwards, so that what a later test says is not lost.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : onOverflow_(std::signal(SIGXFSZ, SIG_IGN)) {
        std::cout.flush();
        std::fflush(nullptr);
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit limit{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, onOverflow_);
        for (std::FILE* stream : {stdout, stderr}) std::clearerr(stream);
        std::cout.clear();
        std::cerr.clear();
    }

private:
    sighandler_t onOverflow_;
    rlimit usual_{};
};

struct Saving : testing::Test {
    Player player;
    const std::string fileName{savedDataName};

    std::string saved() const { return player.documents().read(fileName); }
    std::size_t switchesOn() const { return player.findAll("onButton").size(); }

    /// Taps the switches in turn until it is killed, in a copy of this process. Gives the finished taps.
    int tapUntilKilled(const std::vector<SceneNode>& switches, suseconds_t lifeMicroseconds) {
        void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto& taps = *new (shared) std::atomic<int>{0};
        const pid_t copy = fork();
        if (copy == 0) {
            const itimerval life{.it_value = {.tv_usec = lifeMicroseconds}};
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            setitimer(ITIMER_REAL, &life, nullptr);
            for (;; ++taps) player.tap(switches[taps % switches.size()].centre);
        }
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const int finished = taps;
        munmap(shared, sizeof(int));
        return finished;
    }
};

TEST_F(Saving, AGameKilledAmidItsSavesLeavesTheOldSettingsOrTheNew) {
    openParentsMenu(player);
    const auto documents = player.documents().list();
    const auto switches = player.findAll("onButton");
    // All off, one by one, and all on again: the files of a cycle.
    std::vector<std::string> files;
    for (std::size_t tap = 0; tap < 2 * switches.size(); ++tap) {
        player.tap(switches[tap % switches.size()].centre);
        files.push_back(saved());
    }
    std::ranges::rotate(files, files.end() - 1);

    for (suseconds_t life = 100; life < 20'000; life += 333) {
        player.documents().write(fileName, files.front());
        const int taps = tapUntilKilled(switches, life);
        ASSERT_THAT(saved(), AnyOf(files[taps % files.size()], files[(taps + 1) % files.size()]))
            << "after " << taps << " taps";
    }

    const int turnedOff = std::ranges::find(files, saved()) - files.begin();
    player.relaunch();
    openParentsMenu(player);
    EXPECT_EQ(switchesOn(), std::abs(std::ssize(switches) - turnedOff));
    EXPECT_EQ(player.documents().list(), documents);
}

TEST(FullDisk, LeavesTheOutputOfLaterTestsWhole) {
    const TempFolder folder;
    const std::string output = folder.path() / "output";
    std::fflush(stdout);
    const int usualOutput = dup(STDOUT_FILENO);
    std::freopen(output.c_str(), "w", stdout);
    {
        const FullDisk disk{0};
        std::cout << "lost" << std::endl;
    }
    std::cout << "To replay" << std::endl;
    std::printf("and again\n");
    std::fflush(stdout);
    dup2(usualOutput, STDOUT_FILENO);
    close(usualOutput);
    EXPECT_EQ(folder.read("output"), "To replay\nand again\n");
}

TEST_F(Saving, OnAFullDiskTheOldSettingsStayAndTheGamePlaysOn) {
    openParentsMenu(player);
    const auto documents = player.documents().list();
    const std::string old = saved();
    for (const rlim_t room : {rlim_t{0}, old.size() / 2}) {
        std::optional<FullDisk> disk{room};
        player.relaunch();
        openParentsMenu(player);
        player.tap("onButton");
        const std::size_t stillOn = switchesOn();
        pressBack(player);
        startGame(player, {});
        disk.reset();  // A failure may have to be written to a file.

        EXPECT_EQ(stillOn, 3) << "the switch holds for this launch";
        EXPECT_EQ(saved(), old);
        EXPECT_EQ(player.documents().list(), documents);
    }

    // With room again, the next save works.
    player.relaunch();
    openParentsMenu(player);
    player.tap("onButton");
    player.relaunch();
    openParentsMenu(player);
    EXPECT_EQ(switchesOn(), 3);
}

}  // namespace
}  // namespace plumora
