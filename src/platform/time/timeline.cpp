#include "platform/time/timeline.h"

#include <algorithm>
#include <optional>

namespace plumora {

/// A timer or a tween. A delayed tween falls due twice: to begin, and to complete.
struct Timeline::Entry : Job {
    Duration due{};
    Callback callback;

    Duration period{};
    int repetitions = 1;

    Node target;
    std::optional<Tween> tween;
    std::optional<Motion> motion;

    bool alive() const { return !ended() && (!tween || target.exists()); }
};

void Timeline::advanceTo(Duration time) {
    while (nextTick_ <= time) {
        runUntil(nextTick_);
        nextTick_ += tickLength;
        frames_.emit();
    }
    runUntil(std::max(time, now_));
}

Timeline::Census Timeline::census() const {
    Census census;
    for (const auto& entry : entries_) {
        if (entry->alive()) ++(entry->tween ? census.tweens : census.timers);
    }
    census.listeners = static_cast<int>(std::ranges::count_if(listeners_, &Task::pending));
    return census;
}

std::shared_ptr<Job> Timeline::addTimer(Duration period, int repetitions, Callback callback) {
    auto entry = std::make_shared<Entry>();
    entry->period = std::max(period, Duration{});
    entry->due = now_ + entry->period;
    entry->repetitions = repetitions;
    if (repetitions <= 0) entry->end();
    entry->callback = std::move(callback);
    entries_.push_back(entry);
    return entry;
}

std::shared_ptr<Job> Timeline::addTween(Node target, const Tween& tween, Callback onComplete) {
    auto entry = std::make_shared<Entry>();
    entry->due = now_ + tween.delay;
    entry->target = std::move(target);
    entry->tween = tween;
    entry->tween->time = std::max(tween.time, Duration{});  // Or the clock would run backwards.
    entry->callback = std::move(onComplete);
    entries_.push_back(entry);
    if (tween.delay <= Duration{}) begin(*entry);
    return entry;
}

void Timeline::countListener(Task listener) {
    std::erase_if(listeners_, [](const Task& task) { return !task.pending(); });
    listeners_.push_back(std::move(listener));
}

/// The entry to run next, if one is due by `limit`. A game has a few dozen at most, so a scan beats a heap.
std::shared_ptr<Timeline::Entry> Timeline::takeTurn(Duration limit) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->alive(); });
    const auto first = std::ranges::min_element(entries_, {}, &Entry::due);
    return first != entries_.end() && (*first)->due <= limit ? *first : nullptr;
}

void Timeline::runUntil(Duration time) {
    while (const auto entry = takeTurn(time)) {
        moveClockTo(entry->due);
        if (entry->tween && !entry->motion) {
            begin(*entry);
        } else {
            fire(*entry);
        }
    }
    moveClockTo(time);
}

void Timeline::moveClockTo(Duration time) {
    if (time == now_) return;
    now_ = time;
    for (const auto& entry : entries_) {
        if (entry->motion && !entry->ended()) entry->motion->moveTo(now_);
    }
}

void Timeline::begin(Entry& entry) {
    const Motion motion{entry.target, *entry.tween, now_};
    for (const auto& earlier : entries_) {
        if (earlier->motion && earlier->target == entry.target) earlier->motion->yieldTo(motion);
    }
    entry.motion = motion;
    entry.due = now_ + entry.tween->time;
}

void Timeline::fire(Entry& entry) {
    // The clock has landed every other tween already; one that takes no time never saw the clock move.
    if (entry.tween && entry.tween->time == Duration{}) entry.motion->moveTo(now_);
    if (--entry.repetitions > 0) {
        entry.due += entry.period;
    } else {
        entry.end();
    }
    if (entry.callback) entry.callback();
}

}  // namespace plumora
