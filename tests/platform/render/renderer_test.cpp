/*
 * Draws small scenes with one renderer that lives through the whole test, to check what it carries
 * over between frames. Nodes go under `root`, `draw` renders the stage, and the outcome is read
 * from `film`, whose surface the software renderer draws on.
 */
#include "platform/render/renderer.h"

#include <SDL.h>

#include "platform/render/pixels.h"
#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;

/// A renderer that keeps its caches from frame to frame, as the window's does.
struct RendererTest : testing::Test, PlatformRig {
    RendererTest() {
        paint("resources/wall.png", {512, 384}, bluePixel);
        paint("resources/dot.png", {10, 10}, redPixel);
    }

    void draw(Pace pace) {
        renderer.draw({&platform.stage}, pace);
        // SDL may hold drawing commands back, so they are flushed before a test reads `film`.
        SDL_RenderFlush(target.get());
    }

    void drawUntilComplete() {
        // Has no limit: a picture that never counted as done would hang the test here.
        do draw(Pace::Live);
        while (!renderer.complete());
    }

    Node addWall(const char* file) { return root.addImage({file, {512, 384}}).setPosition({256, 192}); }

    Bitmap film{{512, 384}};
    SdlHandle<SDL_Surface> surface = film.surface();
    SdlHandle<SDL_Renderer> target{SDL_CreateSoftwareRenderer(surface.get())};
    Renderer renderer{*target, dynamic_cast<AssetLibrary&>(platform.assets), platform.screen, surface.get()};
};

TEST_F(RendererTest, TheKeptBackgroundFollowsItsPictureAndKeepsNothingOfWhatLayOnIt) {
    const Node wall = addWall("wall.png");
    const Node dot = root.addImage({"dot.png", {10, 10}}).setPosition({50, 50});
    draw(Pace::Still);
    dot.setX(400);
    draw(Pace::Still);
    EXPECT_THAT(film.at(50, 50), IsRgb(0, 0, 255));
    // Centred at 356, the wall, 512 wide, starts at 100: x = 50 is bare, and x = 150 shows half of
    // 255 over black.
    wall.setX(356).setAlpha(0.5);
    draw(Pace::Still);
    EXPECT_THAT(film.at(50, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(film.at(150, 50), IsRgb(0, 0, 127));
    wall.remove();
    draw(Pace::Still);
    EXPECT_THAT(film.at(150, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(film.at(400, 50), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, ALiveFrameNeverLacksAPlainPictureAndTheLateOnesArrive) {
    addWall("wall.png");
    root.addImage({"dot.png", {10, 10}}).setPosition({50, 50});
    draw(Pace::Live);
    EXPECT_THAT(film.at(50, 50), IsRgb(255, 0, 0));
    drawUntilComplete();
    EXPECT_THAT(film.at(150, 50), IsRgb(0, 0, 255));
}

TEST_F(RendererTest, ALatePictureThatIsDamagedIsReportedOnceAndNotWaitedFor) {
    // 45 bytes keep the PNG signature (8) and header chunk (25), but cut off the picture data.
    folder.write("resources/cut.png", folder.read("resources/wall.png").substr(0, 45));
    addWall("cut.png");
    drawUntilComplete();
    // A second round would log the file again if the failure were not remembered.
    drawUntilComplete();
    EXPECT_THAT(takeLog(), ElementsAre("cut.png"));
}

}  // namespace
}  // namespace plumora
