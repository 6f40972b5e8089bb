/*
 * Keeps alerts in a queue and a panel up for the first of them. `update` brings the panel into
 * line with the queue, and showing and answering both go through it.
 */
#include "platform/system/alerts.h"

namespace plumora {

Alerts::Alerts(Assets& assets, const Screen& screen, Journal& journal)
    : screen_(screen), journal_(journal), stage_(assets) {}

Task Alerts::show(Scope& owner, Alert alert, std::function<void(int button)> onClick) {
    if (alert.buttons.empty()) alert.buttons = {"OK"};  // Or it would block the input for ever.
    const auto request = std::make_shared<Request>();
    request->alert = std::move(alert);
    request->onClick = std::move(onClick);
    requests_.push_back(request);
    Task task = owner.adopt(request);
    update();
    return task;
}

bool Alerts::update() {
    // An alert that ends while it waits stays queued until it reaches the front, and is then
    // dropped without being shown.
    while (!requests_.empty() && requests_.front()->ended()) {
        requests_.pop_front();
        panel_.reset();
    }
    if (!requests_.empty() && !panel_) {
        const Alert& alert = requests_.front()->alert;
        panel_.emplace(stage_.root(), screen_.visible, alert);
        journal_.emit({JournalEntry::Kind::Alert, alert.message});
    }
    return panel_.has_value();
}

bool Alerts::answer(int button) {
    if (!update() || button < 1 || button > std::ssize(requests_.front()->alert.buttons)) return false;
    // The callback runs last, so an alert that it shows finds the queue already moved on; this
    // copy keeps the request alive once the queue has dropped it.
    const auto request = requests_.front();
    request->end();
    update();
    if (request->onClick) request->onClick(button);
    return true;
}

void Alerts::touch(const TouchEvent& event) {
    if (const auto index = panel_ ? panel_->touch(event) : std::nullopt) answer(*index + 1);
}

void Alerts::key(const KeyEvent& event) {
    if (const auto index = panel_ ? panel_->key(event) : std::nullopt) answer(*index + 1);
}

}  // namespace plumora
