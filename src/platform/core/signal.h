#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/task.h"

namespace plumora {

class Scope;

/// An event that any number of listeners hear, in the order they were added. Listen with `Scope::listen`.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) slot->end();
    }

    /// A listener added meanwhile does not hear this event, and neither does one that has ended meanwhile.
    void emit(Arguments... arguments) {
        sweep();
        const auto slots = slots_;  // A listener may add others, or destroy this very signal.
        for (const auto& slot : slots) {
            if (!slot->ended()) slot->listener(arguments...);
        }
    }

    bool hasListeners() const {
        for (const auto& slot : slots_) {
            if (!slot->ended()) return true;
        }
        return false;
    }

private:
    friend class Scope;

    struct Slot : Job {
        const Scope* owner = nullptr;
        Listener listener;
    };

    std::shared_ptr<Slot> find(const Scope* owner, const Listener& listener) const {
        for (const auto& slot : slots_) {
            const bool same = slot->owner == owner && slot->listener.target_type() == listener.target_type();
            if (same && !slot->ended()) return slot;
        }
        return nullptr;
    }

    std::shared_ptr<Slot> add(const Scope* owner, Listener listener) {
        sweep();
        auto slot = std::make_shared<Slot>();
        slot->owner = owner;
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return slot;
    }

    void sweep() {
        std::erase_if(slots_, [](const auto& slot) { return slot->ended(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace plumora
