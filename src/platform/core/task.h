#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace plumora {

using Callback = std::function<void()>;

/// Base of whatever may call back later: a timer, a tween, a listener, a request.
///
/// The service that runs a job keeps it alive. Ending one only sets a flag, which that service honours and
/// sweeps up later; that is why a job may be ended from inside any callback, its own included.
class Job {
public:
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    bool ended() const { return ended_; }
    void end() { ended_ = true; }

private:
    bool ended_ = false;
};

/// A handle to a job. It may be empty or outlive its job; then it does nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool pending() const {
        const auto job = job_.lock();
        return job && !job->ended();
    }

    /// The job ends silently: its callback is not called again.
    void cancel() const {
        if (const auto job = job_.lock()) job->end();
    }

private:
    std::weak_ptr<Job> job_;
};

}  // namespace plumora
