/*
 * Checks how Screen::fit turns a size in pixels into a scale, a visible rectangle in content
 * points, an image suffix and a safe area, for content of 512 by 384.
 */
#include <gtest/gtest.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

TEST(Screen, MetricsFollowTheShapeOfTheScreen) {
    struct Case {
        PixelSize pixels;
        double scale;
        Vec2 origin;
        Size viewable;
        std::string suffix;
    };
    // The visible part is centred on the content. For 1920 by 1080 the scale is 1080 / 384 =
    // 2.8125, so 1920 / 2.8125 = 682.67 points show across, starting at (512 - 682.67) / 2 =
    // -85.33.
    const std::vector<Case> cases{
        {{512, 384}, 1, {0, 0}, {512, 384}, ""},
        {{768, 576}, 1.5, {0, 0}, {512, 384}, "@2x"},
        {{1024, 768}, 2, {0, 0}, {512, 384}, "@2x"},
        {{960, 640}, 1.875, {0, 21.33}, {512, 341.33}, "@2x"},  // Exactly 1.5 long: filled and cropped.
        {{1280, 1024}, 2.67, {16, 0}, {480, 384}, "@2x"},
        {{1920, 1080}, 2.81, {-85.33, 0}, {512, 384}, "@2x"},
        {{2532, 1170}, 3.05, {-159.51, 0}, {512, 384}, "@4x"},
        {{3840, 1080}, 2.81, {-169, 0}, {512, 384}, "@2x"},  // Wider than the widest picture.
        {{800, 800}, 1.56, {0, 0}, {512, 384}, "@2x"},
        {{512, 1000}, 1, {0, 0}, {512, 384}, ""},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message{} << expected.pixels.width << "x" << expected.pixels.height);
        const Screen screen = Screen::fit(testContent(), expected.pixels);
        EXPECT_NEAR(screen.scale, expected.scale, 0.01);
        EXPECT_NEAR(screen.visible.left, expected.origin.x, 0.01);
        EXPECT_NEAR(screen.visible.top, expected.origin.y, 0.01);
        EXPECT_NEAR(screen.viewable.width, expected.viewable.width, 0.01);
        EXPECT_NEAR(screen.viewable.height, expected.viewable.height, 0.01);
        EXPECT_EQ(screen.imageSuffix, expected.suffix);
        EXPECT_EQ(screen.safeArea, screen.visible);
    }
}

TEST(Screen, TheSafeAreaIsInsetFromWhatIsVisible) {
    ContentConfig content = testContent();
    content.safeInset = 0.05;
    const Rect safe = Screen::fit(content, {1920, 1080}).safeArea;
    // The inset is a share of each dimension: 0.05 of 682.67 is 34.13, and -85.33 + 34.13 = -51.2;
    // 0.05 of 384 is 19.2, and 384 - 19.2 = 364.8.
    EXPECT_NEAR(safe.left, -51.2, 1e-9);
    EXPECT_NEAR(safe.bottom, 364.8, 1e-9);
}

}  // namespace
}  // namespace plumora
