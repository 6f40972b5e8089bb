#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/duration.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/display/node.h"
#include "platform/time/timeline.h"
#include "platform/time/tween.h"

namespace plumora {

/// The owner of timers, tweens, listeners, requests and display objects. When it is cleared or destroyed they
/// all end silently, so an object that keeps a scope as a member can capture `this` in any callback.
class Scope {
public:
    explicit Scope(Timeline& timeline) : timeline_(timeline) {}
    /// A scope for a shorter stretch inside `parent`, which must outlive it. It is cleared and closed with
    /// it.
    explicit Scope(Scope* parent);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    Task after(Duration delay, Callback callback) { return repeat(delay, 1, std::move(callback)); }
    Task repeat(Duration period, int repetitions, Callback callback);

    /// A tween also ends, silently, with its target. When it begins it takes its properties over from earlier
    /// tweens of that target; those keep their other properties and their completions.
    Task tween(Node target, const Tween& tween, Callback onComplete = {});
    void tween(std::initializer_list<Node> targets, const Tween& tween);

    /// A listener is known by its scope and by the lambda expression it was written as. Adding one that is
    /// there already leaves it as it is.
    template <class... Arguments>
    Task listen(Signal<Arguments...>& signal, typename Signal<Arguments...>::Listener listener) {
        if (auto known = signal.find(this, listener)) return Task{known};
        Task task = adopt(signal.add(this, std::move(listener)));
        timeline_.countListener(task);
        return task;
    }

    /// Calls `listener` on every tick, after the timers and tweens that are due by then.
    Task everyFrame(Callback listener) { return listen(timeline_.frames_, std::move(listener)); }
    Task onTouch(const Node& node, Signal<TouchEvent&>::Listener listener);

    /// Calls `listener` when a touch begins on `node`. The touch goes on to the objects below.
    template <class Listener>
    Task onPress(const Node& node, Listener listener) {
        return onTouch(node, [listener](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::Began) listener();
        });
    }

    /// Removes `node` from the stage when the scope ends.
    Node own(Node node);
    /// Ends `job` when the scope ends. For services that call back later.
    Task adopt(const std::shared_ptr<Job>& job);

    /// Ends everything now. The scope can then be used again.
    void clear();
    /// Ends everything now and for good: whatever is started in the scope later ends before it can run.
    void close();
    bool isOpen() const { return !closed_ && (!parent_ || parent_->isOpen()); }

private:
    Timeline& timeline_;
    Scope* parent_ = nullptr;
    std::vector<Scope*> children_;
    bool closed_ = false;
    std::vector<Task> tasks_;
    std::vector<Node> nodes_;
};

}  // namespace plumora
