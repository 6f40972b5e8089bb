/*
 * Presses on small trees of nodes and compares who hears each touch, and in which order. Listeners
 * append their names to one shared list, which press() hands over and empties, so each press is
 * judged alone. The last tests cover coordinates, centring and when the stage asks to be drawn
 * again.
 */
#include <gmock/gmock.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StageTest : testing::Test, PlatformRig {
    Node listen(const Node& node, const std::string& name, bool handles = false) {
        scope.onTouch(node, [this, name, handles](TouchEvent& touch) {
            heard.push_back(name);
            touch.handled = handles;
        });
        return node;
    }

    Node square(const Node& parent, const std::string& name, bool handles = false) {
        // Centred on its position, a new square covers -10 to 10 both ways, so the default press
        // at 0,0 hits it.
        return listen(parent.addRectangle({20, 20}), name, handles);
    }

    std::vector<std::string> press(Vec2 position = {}) {
        host.touch(TouchPhase::Began, position);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(StageTest, ATouchGoesTopDownUntilItIsHandled) {
    const Node bottom = square(root, "bottom");
    const Node wall = square(root, "wall", true);
    const Node group = listen(root.addGroup(), "group");
    square(group, "lower");
    square(group, "upper");
    square(root, "elsewhere").setX(50);
    // A group hears the touch after its children and before what lies beneath it. The wall handles
    // it, so "bottom" gets nothing.
    EXPECT_THAT(press(), ElementsAre("upper", "lower", "group", "wall"));
    bottom.toFront();
    group.toBack();
    EXPECT_THAT(press(), ElementsAre("bottom", "wall"));
}

TEST_F(StageTest, HiddenObjectsTakeTouchesOnlyWhenMarkedAndInAShownGroup) {
    const Node group = root.addGroup();
    square(group, "hidden").hide();
    square(group, "marked").hide().setHitTestable();
    square(group, "flat").setScale({0, 1});
    // "flat" has no width left to hit, and "hidden" was not marked.
    EXPECT_THAT(press(), ElementsAre("marked"));
    group.hide();
    EXPECT_THAT(press(), IsEmpty());
}

TEST_F(StageTest, WhatAListenerShowsAddsOrRemovesDoesNotGetThatTouch) {
    square(root, "bottom");
    const Node shown = square(root, "shown").hide();
    const Node removed = square(root, "removed");
    const Node button = root.addRectangle({20, 20});
    scope.onPress(button, [&] {
        button.remove();
        removed.remove();
        shown.show();
        square(root, "added");
    });
    // The touch goes on past the button, yet skips "removed", "shown" and "added", though all lie
    // under it.
    EXPECT_THAT(press(), ElementsAre("bottom"));
    EXPECT_THAT(press(), ElementsAre("added", "shown", "bottom"));
}

TEST_F(StageTest, TheFocusGetsEveryTouchUntilItIsGone) {
    square(root, "other");
    const Node dragged = square(root, "dragged").setX(300);
    platform.stage.setTouchFocus(dragged);
    // The press at 0,0 is far from the node at 300; the focus alone brings it there.
    EXPECT_THAT(press(), ElementsAre("dragged"));
    dragged.remove();
    EXPECT_THAT(press(), ElementsAre("other"));
}

TEST_F(StageTest, HitsAndCoordinatesFollowAnchorScaleAndRotation) {
    const Node group = root.addGroup().setPosition({100, 100}).setRotation(90).setScale({2, -1});
    const Node bar = listen(group.addRectangle({30, 10}).setAnchor({0, 0}), "bar");
    // The bar's far corner 30,10 is scaled to 60,-10, turned to 10,60 and moved to 110,160, so the
    // bar covers 100 to 110 across and 100 to 160 down. Without the mirroring it would lie at 90
    // to 100, where the next press misses.
    EXPECT_THAT(press({105, 155}), ElementsAre("bar"));
    EXPECT_THAT(press({95, 155}), IsEmpty());
    EXPECT_NEAR(bar.screenBounds().bottom, 160, 1e-9);
    EXPECT_NEAR(bar.localToScreen({30, 10}).x, 110, 1e-9);
    EXPECT_NEAR(bar.screenToLocal({110, 160}).x, 30, 1e-9);
}

TEST_F(StageTest, AGroupIsCentredOnceOverAllItsChildren) {
    const Node group = root.addGroup();
    const Node left = group.addRectangle({10, 10});
    const Node right = group.addRectangle({10, 10}).setX(100).hide();
    group.centreOnChildren().setX(256);
    right.setX(500);
    // The children span -5 to 105, the hidden one included, so they shift by -50: 256 - 50 = 206.
    // Moving one later does not centre them again.
    EXPECT_EQ(left.localToScreen().x, 206);
}

TEST_F(StageTest, OnlyARealChangeAsksForDrawing) {
    const Node box = root.addRectangle({1, 1}).setX(5);
    EXPECT_TRUE(platform.stage.takeChanged());
    box.setX(5).show();
    EXPECT_FALSE(platform.stage.takeChanged());
    box.remove();
    EXPECT_TRUE(platform.stage.takeChanged());
}

}  // namespace
}  // namespace plumora
