/*
 * Makes one random input per call to `move`, which picks the kind of input while `aim` picks a
 * point from the current scene. `Exits` is handed down to steer moves away from buttons and keys
 * that leave the game, though a point from `anywhere` may still land on one. All draws come from
 * the shared `random_`, so adding or reordering a draw changes every move that follows.
 */
#include "soak/masher.h"

#include <algorithm>
#include <array>

#include "support/player/routes.h"

namespace plumora {
namespace {

// "select" and "buttonA" are listed twice to be drawn twice as often as the rest.
constexpr std::array playKeys{"up",     "down",    "left",    "right",   "select",
                              "select", "buttonA", "buttonA", "buttonX", "buttonY"};
constexpr std::array exitKeys{"back", "buttonB", "menu", "mediaPlayPause"};
constexpr std::array strangeKeys{"a", "b", "1", "4", "]", "deleteBack", "mediaRewind", "é", ""};
constexpr int highestKeyCode = 130;
constexpr std::array axes{"leftX", "leftY", "rightX", "x", "y"};
constexpr std::array phases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

// Without its first letter, "omeButton.png" matches both "HomeButton.png" and "homeButton.png".
bool isExit(const SceneNode& node) {
    return node.image.ends_with("BackButton.png") || node.image.ends_with("omeButton.png");
}

/// Digits and confetti would draw most of the touches.
bool isWorthATouch(const SceneNode& node) {
    return !node.image.empty() && !node.image.ends_with("Digit.png") && !node.image.ends_with("Particle.png");
}

}  // namespace

void Masher::move(Exits exits) {
    if (random_.unit() < (isCursorBuild(player_) ? 0.75 : 0.25)) return hitKey(exits);
    // Of twelve equal chances, four go to the special cases and eight to a plain tap.
    switch (random_.between(0, 11)) {
        case 0: return pushStick();
        case 1: return drag(exits);
        case 2: return player_.touch(random_.pick(phases), aim(exits));  // One of several fingers.
        // A strange key may carry any code up to 130, including 4 and 97, which a remote reads as
        // "back", so a move that spares the exits pushes the stick instead.
        case 3: return exits == Exits::Allowed ? hitStrangeKey() : pushStick();
        default: return player_.tap(aim(exits));
    }
}

Vec2 Masher::aim(Exits exits) {
    std::vector<SceneNode> targets = player_.scene();
    std::erase_if(targets, [exits](const SceneNode& node) {
        return !isWorthATouch(node) || (exits == Exits::Spared && isExit(node));
    });
    // The check for an empty list comes first, as there must be something to pick from.
    if (targets.empty() || random_.oneIn(10)) return anywhere();
    const SceneNode target = random_.pick(targets);
    // The edge lies at 0.5. On a target 100 wide, 0.55 reaches 55 from the centre, 5 beyond the
    // edge, while 0.2 stays within 20.
    const double reach = random_.oneIn(4) ? 0.55 : 0.2;  // In sizes of the target: some go just wide.
    return target.centre + Vec2{target.size.width * random_.uniform(-reach, reach),
                                target.size.height * random_.uniform(-reach, reach)};
}

Vec2 Masher::anywhere() {
    const Rect screen = player_.host().platform().screen.visible;
    return {random_.uniform(screen.left, screen.right), random_.uniform(screen.top, screen.bottom)};
}

void Masher::drag(Exits exits) {
    player_.touch(TouchPhase::Began, aim(exits));
    for (int steps = random_.between(1, 3); steps > 0; --steps) player_.touch(TouchPhase::Moved, anywhere());
    // Even when exits are spared, the finger may lift over one; only the start is aimed away from
    // them.
    player_.touch(TouchPhase::Ended, aim(Exits::Allowed));
}

void Masher::hitKey(Exits exits) {
    // When exits are spared, `oneIn` is not called and uses up no draw.
    const bool leaves = exits == Exits::Allowed && random_.oneIn(5);
    player_.press(leaves ? random_.pick(exitKeys) : random_.pick(playKeys));
}

/// Half a press, whose name and code have nothing to do with each other.
void Masher::hitStrangeKey() {
    player_.host().key({random_.oneIn(3) ? KeyPhase::Up : KeyPhase::Down, random_.pick(strangeKeys),
                        random_.between(0, highestKeyCode)});
}

void Masher::pushStick() {
    player_.host().axis({random_.pick(axes), random_.uniform(-1, 1)});
}

}  // namespace plumora
