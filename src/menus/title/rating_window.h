#pragma once

#include "shell/shell.h"

namespace plumora {

/// Asks a parent for a review, over the title of every fifth launch, until the review page has been opened.
class RatingWindow {
public:
    explicit RatingWindow(Shell& shell) : shell_(shell), scope_(shell.timeline) {}

    bool isDue() const;
    /// Builds the window, and opens it a moment later.
    void initRateUpfront();
    void fadeOut();

    /// Whether a touch on the panel accepts. The part beside the close mark does not, for fingers that miss.
    static bool accepts(Vec2 touch);
    /// Whether a touch on the backdrop closes the window.
    static bool dismisses(Vec2 touch);
    /// Once the review page has been opened, the window asks no more.
    static void noteReviewed(SaveData& saveData);

private:
    void openRateUpfront();

    Shell& shell_;
    Scope scope_;
};

}  // namespace plumora
