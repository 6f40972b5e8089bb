#pragma once

#include <vector>

#include "game/frame/game_frame.h"
#include "game/rewards/balloon_field.h"

namespace plumora {

/// Where the words of a reward stand.
inline constexpr Vec2 rewardMessagePosition{halfW, halfH - 10.5};

/// The big reward: a call to pop the balloons, their flight under a drum roll, and a last hit. The input lock
/// stays closed throughout; popping does not ask for it.
class Celebration {
public:
    Celebration(GameFrame& frame, Callback onEnd);

private:
    struct BalloonImages {
        Node group;
        Node balloon;
        Node reflection;
    };

    void addBalloon(int id);
    void goodJobAnimation1();
    void goodJobAnimation2(const Node& prompt);
    void goodJobDrumroll();
    void floatBalloons();
    void balloonFloatEnd();

    void popByKey(Key key);
    void pop(int id);

    GameFrame& frame_;
    SoundBank& sounds_;
    Callback onEnd_;
    Scope scope_;
    BalloonField field_;
    Node balloonGroup_;
    std::vector<BalloonImages> images_;
    int popBalloonCount_ = 1;
};

}  // namespace plumora
