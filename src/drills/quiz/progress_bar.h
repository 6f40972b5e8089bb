#pragma once

#include "platform/time/scope.h"

namespace plumora {

/// A slot for each question, which a check mark or a cross pops into.
class ProgressBar {
public:
    ProgressBar(Scope& scope, Node checkBoxesGroup);

    /// `question` counts from 1.
    void mark(int question, bool isRight) const;
    void fadeAway() const;

private:
    Scope& scope_;
    Node checkBoxesGroup_;
};

}  // namespace plumora
