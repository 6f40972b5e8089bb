/*
 * Keeps the tasks and nodes that a scope must end, and ends them when it is cleared, closed or
 * destroyed. Timers, tweens and new listeners all pass through `adopt`, nodes through `own`.
 * Clearing reaches down to the child scopes, while `isOpen` looks up through the parents.
 */
#include "platform/time/scope.h"

#include <cassert>

namespace plumora {

Scope::Scope(Scope* parent) : timeline_(parent->timeline_), parent_(parent) {
    parent_->children_.push_back(this);
}

Scope::~Scope() {
    assert(children_.empty());
    clear();
    if (parent_) std::erase(parent_->children_, this);
}

Task Scope::repeat(Duration period, int repetitions, Callback callback) {
    return adopt(timeline_.addTimer(period, repetitions, std::move(callback)));
}

Task Scope::tween(Node target, const Tween& tween, Callback onComplete) {
    if (!isOpen()) return {};  // Even beginning would take properties from other tweens.
    return adopt(timeline_.addTween(std::move(target), tween, std::move(onComplete)));
}

void Scope::tween(std::initializer_list<Node> targets, const Tween& tween) {
    for (const Node& target : targets) this->tween(target, tween);
}

Task Scope::onTouch(const Node& node, Signal<TouchEvent&>::Listener listener) {
    auto* touches = node.touches();
    return touches ? listen(*touches, std::move(listener)) : Task{};
}

Node Scope::own(Node node) {
    std::erase_if(nodes_, [](const Node& owned) { return !owned.exists(); });
    nodes_.push_back(node);
    if (!isOpen()) node.remove();
    return node;
}

Task Scope::adopt(const std::shared_ptr<Job>& job) {
    std::erase_if(tasks_, [](const Task& task) { return !task.pending(); });
    // In a closed scope the job ends here, before the timeline can run it.
    if (!isOpen()) job->end();
    return tasks_.emplace_back(job);
}

void Scope::clear() {
    // Each list is emptied before it is walked, so a call back into the scope cannot change the
    // vector under the loop.
    for (const Task& task : std::exchange(tasks_, {})) task.cancel();
    for (const Node& node : std::exchange(nodes_, {})) node.remove();
    for (Scope* child : children_) child->clear();
}

void Scope::close() {
    // Set first, so that anything started during the clearing ends at once.
    closed_ = true;
    clear();
}

}  // namespace plumora
