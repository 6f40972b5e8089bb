#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plumora {

/// Threads that share out the rows of a large drawing: each takes a band of them, and `share` returns once
/// all are done. The rows must not depend on each other.
class RowTeam {
public:
    using Rows = std::function<void(int first, int end)>;

    /// With `helpers` threads beside the one that calls `share`.
    explicit RowTeam(int helpers);
    ~RowTeam();
    RowTeam(const RowTeam&) = delete;
    RowTeam& operator=(const RowTeam&) = delete;

    void share(int first, int end, const Rows& rows);

    /// Below this many pixels, waking a team costs more than it spares.
    static constexpr double sharedFromPixels = 40'000;
    /// Shares the rows out when `team` is there and the drawing covers `pixels` or more; else draws them
    /// here.
    static void draw(RowTeam* team, double pixels, int first, int end, const Rows& rows);

private:
    void help(int place);
    void drawBand(int place) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Rows* rows_ = nullptr;
    int first_ = 0;
    int end_ = 0;
    std::uint64_t round_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace plumora
