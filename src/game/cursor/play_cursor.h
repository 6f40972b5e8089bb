#pragma once

#include "platform/time/scope.h"
#include "shell/pictures.h"

namespace plumora {

/// The hand that points at what a key would pick. On a touch build there is none, and all this does nothing.
class PlayCursor {
public:
    /// On a new board the hand waits for the cards to arrive, and comes more slowly.
    static constexpr Duration firstFadeTime = 300ms;
    static constexpr Duration fadeTime = 100ms;

    /// The hand is gone when `owner` ends.
    PlayCursor(Scope& owner, const Node& stage, bool isCursorBuild)
        : scope_(owner), cursor_(isCursorBuild ? owner.own(stage.addImage(cursorHand).hide()) : Node{}) {}

    void moveTo(Vec2 spot) const { cursor_.setPosition(spot).toFront(); }

    void showAt(Vec2 spot, Duration time = fadeTime) const {
        moveTo(spot);
        scope_.tween(cursor_, {.alpha = 1, .time = time, .ease = ease_});
    }

    void hide() const { scope_.tween(cursor_, {.alpha = 0, .time = fadeTime, .ease = ease_}); }

    /// The hand eases out of its fades like everything else, but in the speed challenge, where the child
    /// races the clock, it comes and goes at an even pace.
    void fadeEvenly() { ease_ = Ease::Linear; }

private:
    Scope& scope_;
    Node cursor_;
    Ease ease_ = Ease::OutExpo;
};

}  // namespace plumora
