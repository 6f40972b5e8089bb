#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/film.h"

namespace plumora {
namespace {

struct Scene {
    const char* name;
    bool background;
    std::function<void(struct DrawingByAreas&)> start;
    int frames = 90;

    friend std::ostream& operator<<(std::ostream& out, const Scene& scene) { return out << scene.name; }
};

struct DrawingByAreas : testing::TestWithParam<Scene>, PlatformRig {
    DrawingByAreas() {
        paint("resources/wall.png", {512, 384}, stripes);
        paint("resources/card.png", {40, 56}, card);
        paint("resources/dot.png", {9, 9}, redPixel);
    }

    Node addCard(Vec2 position) { return root.addImage({"card.png", {40, 56}}).setPosition(position); }

    /// Every frame drawn in parts must equal the same frame drawn whole.
    void expectSameFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            host.wait(tickLength);
            byAreas.draw({&platform.stage, &overlay}, false);
            whole.draw({&platform.stage, &overlay}, true);
            ASSERT_EQ(differences(byAreas.bitmap, whole.bitmap), "") << "frame " << frame;
        }
    }

    Stage overlay{platform.assets};
    Film byAreas{platform};
    Film whole{platform};
};

TEST_P(DrawingByAreas, GivesTheSamePixelsAsDrawingWhole) {
    const Scene& scene = GetParam();
    if (scene.background) root.addImage({"wall.png", {512, 384}}).setPosition({256, 192});
    scene.start(*this);
    expectSameFrames(scene.frames);
}

const std::vector<Scene> scenes{
    {"Sway", true,
     [](DrawingByAreas& t) {
         const Node arrow = t.addCard({400, 190});
         t.scope.everyFrame(
             [arrow, frame = 0]() mutable { arrow.setX(400 + 2.5 * std::sin(++frame / 30.0)); });
     }},
    {"Deal", true,
     [](DrawingByAreas& t) {
         for (int i = 0; i < 6; ++i) {
             const Node dealt = t.addCard({20, 20});
             t.scope.tween(
                 dealt,
                 {.x = 80.0 + 60 * i, .y = 250, .rotation = 10.0 * i, .time = 500ms, .delay = 100ms * i});
         }
     }},
    {"CardTurn", true,
     [](DrawingByAreas& t) {
         const Node turned = t.addCard({200, 150}).setScale(1.5);
         t.scope.tween(turned, {.xScale = -1.5, .time = 800ms, .ease = Ease::Linear});
     }},
    {"ConfettiAndBalloons", false,
     [](DrawingByAreas& t) {
         for (int i = 0; i < 40; ++i) {
             const Node bit = i % 2 ? t.root.addRectangle({6, 3}).setTint({255, 200, 0})
                                    : t.root.addImage({"dot.png", {9, 9}});
             bit.setPosition({12.0 * i, -10.0 - 3 * i}).setAlpha(0.8);
             t.scope.tween(bit, {.y = 400, .rotation = 720, .time = 1500ms, .ease = Ease::Linear});
         }
     }},
    {"SlideOverTheBackground", true,
     [](DrawingByAreas& t) {
         const Node page = t.root.addImage({"wall.png", {512, 384}}).setPosition({768, 192}).setRotation(180);
         t.scope.tween(page, {.x = 256, .time = 600ms});
     }},
    {"Fade", true,
     [](DrawingByAreas& t) {
         const Node group = t.root.addGroup();
         group.addImage({"card.png", {40, 56}}).setPosition({100, 100});
         group.addRectangle({80, 30}, 8).setPosition({200, 100}).setTint({0, 0, 200});
         t.scope.tween(group, {.alpha = 0, .time = 1s, .ease = Ease::Linear});
     }},
    {"TextThatChanges", true,
     [](DrawingByAreas& t) {
         const Node text = t.root.addText("0", {std::string{systemFontBold}, 24}).setPosition({250, 60});
         t.scope.repeat(100ms, 8, [text, count = 0]() mutable { text.setText(std::to_string(count += 7)); });
     }},
    {"RemovedInTheMiddleOfItsTween", true,
     [](DrawingByAreas& t) {
         const Node moving = t.addCard({60, 300});
         t.scope.tween(moving, {.x = 450, .time = 1s, .ease = Ease::Linear});
         t.scope.after(400ms, [moving] { moving.remove(); });
     }},
    {"OrderThatChanges", true,
     [](DrawingByAreas& t) {
         const Node below = t.addCard({200, 200});
         t.addCard({215, 210});
         t.scope.after(200ms, [below] { below.toFront(); });
         t.scope.after(400ms, [below] { below.toBack(); });
     },
     40},
    {"AlertOverTheStage", true,
     [](DrawingByAreas& t) {
         t.addCard({250, 190});
         const Node dim =
             t.overlay.root().addRectangle({512, 384}).setPosition({256, 192}).setTint({0, 0, 0});
         dim.setAlpha(0);
         const Node panel =
             t.overlay.root().addRectangle({200, 120}, 12).setPosition({256, 192}).setScale(0.2);
         t.scope.tween(dim, {.alpha = 0.5, .time = 300ms});
         t.scope.tween(panel, {.scale = 1, .time = 300ms});
         t.scope.after(600ms, [dim, panel] { dim.remove(), panel.remove(); });
     },
     50},
    {"NoBackground", false,
     [](DrawingByAreas& t) {
         const Node moving = t.addCard({60, 100});
         t.scope.tween(moving, {.x = 450, .y = 300, .rotation = 90, .time = 1s});
     }},
};

INSTANTIATE_TEST_SUITE_P(Scenes, DrawingByAreas, testing::ValuesIn(scenes),
                         [](const auto& info) { return std::string{info.param.name}; });

struct DrawingByAreasOnce : testing::Test, PlatformRig {
    DrawingByAreasOnce() { paint("resources/wall.png", {512, 384}, stripes); }

    Film film{platform};
};

TEST_F(DrawingByAreasOnce, AFrameThatLooksAsTheLastDrawsNothingAndAnUncoveredWindowIsDrawnWhole) {
    root.addImage({"wall.png", {512, 384}}).setPosition({256, 192});
    const Node dot = root.addRectangle({10, 10}).setPosition({100, 100}).setTint({255, 0, 0});
    film.draw({&platform.stage}, false);
    EXPECT_FALSE(film.renderer.changes().empty());

    dot.setX(100.3);  // Less than half a pixel.
    film.draw({&platform.stage}, false);
    EXPECT_TRUE(film.renderer.changes().empty());

    dot.setX(140);
    film.draw({&platform.stage}, false);
    ASSERT_EQ(film.renderer.changes().size(), 1U);
    const Rect changed = film.renderer.changes().front();
    EXPECT_TRUE(changed.contains({95, 95}) && changed.contains({145, 105}));
    EXPECT_LT(changed.width() * changed.height(), 100 * 100);

    SDL_FillRect(film.surface.get(), nullptr,
                 0);  // What lay on the window is gone, as when another covered it.
    film.draw({&platform.stage}, true);
    Film fresh{platform};
    fresh.draw({&platform.stage}, true);
    EXPECT_EQ(differences(film.bitmap, fresh.bitmap), "");
}

TEST_F(DrawingByAreasOnce, ASpriteStretchedOnceLooksAsOneStretchedEveryFrame) {
    paint("resources/card.png", {40, 56}, card);
    root.addImage({"wall.png", {512, 384}}).setPosition({256, 192});
    double x = 40;
    for (const double scale : {0.37, 0.8, 1.3, 2.71}) {
        root.addImage({"card.png", {40, 56}}).setScale(scale).setPosition({x += 90, 120});
    }
    root.addText("Stretched", {std::string{systemFontBold}, 27}).setPosition({200, 300}).setScale(1.21);
    film.draw({&platform.stage}, true);
    const Bitmap stretchedEveryFrame = film.bitmap;
    film.draw({&platform.stage},
              true);  // From now on each sprite is drawn as it was stretched the first time.
    EXPECT_EQ(differences(film.bitmap, stretchedEveryFrame), "");
}

/// A large picture that fades, over a wall of one colour, and how it is placed and tinted.
struct LargeFade {
    const char* name;
    Vec2 position;
    Vec2 scale;
    Color tint;

    friend std::ostream& operator<<(std::ostream& out, const LargeFade& fade) { return out << fade.name; }
};

constexpr Pixel wallColour{200, 90, 30, 255};

/// Large enough that the canvas blends it itself when it is faint or tinted at its own size. It changes only
/// across, and slowly, so that stretching it in height leaves each column as it is; and it lets more of the
/// wall through to the right.
Pixel poster(int x, int) {
    return {static_cast<std::uint8_t>(40 + x / 2), static_cast<std::uint8_t>(200 - x / 2),
            static_cast<std::uint8_t>(60 + x / 3), static_cast<std::uint8_t>(255 - x / 3)};
}

struct FadeOfALargePicture : testing::TestWithParam<LargeFade>, PlatformRig {
    FadeOfALargePicture() {
        paint("resources/wall.png", {512, 384}, wallColour);
        paint("resources/poster.png", {300, 200}, poster);
    }

    /// The largest difference from the picture at `alpha` over the wall, of all pixels well inside it, and
    /// where it is.
    std::string worstPixel(const Rect& shown, const Color& tint, double alpha) const {
        constexpr int edge = 2;  // Filtering mixes the wall into the pixels at the edge.
        const Rect inside = intersection(shown, {0, 0, 512, 384});
        int worst = 0;
        std::string where;
        for (int y = static_cast<int>(inside.top) + edge; y < inside.bottom - edge; ++y) {
            for (int x = static_cast<int>(inside.left) + edge; x < inside.right - edge; ++x) {
                const Pixel texel = poster(static_cast<int>(x + 0.5 - shown.left), 0);
                const double opacity = texel.a / 255.0 * alpha;
                const auto expected = [&](int colour, int tinted, int beneath) {
                    return colour * tinted / 255.0 * opacity + beneath * (1 - opacity);
                };
                const Pixel seen = film.bitmap.at(x, y);
                for (const auto& [got, wanted] :
                     {std::pair{seen.r, expected(texel.r, tint.r, wallColour.r)},
                      std::pair{seen.g, expected(texel.g, tint.g, wallColour.g)},
                      std::pair{seen.b, expected(texel.b, tint.b, wallColour.b)}}) {
                    const int off = static_cast<int>(std::lround(std::abs(got - wanted)));
                    if (off <= worst) continue;
                    worst = off;
                    where =
                        std::to_string(off) + " levels off at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        constexpr int tolerated = 3;  // SDL and the canvas each round the products their own way.
        return worst <= tolerated ? "" : where;
    }

    Film film{platform};
};

/// A fade drawn at full strength, or one that stops, shows in the first frame that differs.
TEST_P(FadeOfALargePicture, ShowsItsFadeFrameByFrame) {
    const LargeFade& fade = GetParam();
    root.addImage({"wall.png", {512, 384}}).setPosition({256, 192});
    const Node picture = root.addImage({"poster.png", {300, 200}})
                             .setPosition(fade.position)
                             .setScale(fade.scale)
                             .setTint(fade.tint);
    scope.tween(picture, {.alpha = 0, .time = 500ms, .ease = Ease::Linear});
    const Rect shown = Rect::around(fade.position, {300 * fade.scale.x, 200 * fade.scale.y});
    const int frames = 500ms / tickLength + 1;  // The last shows the wall alone.
    for (int frame = 0; frame < frames; ++frame) {
        host.wait(tickLength);
        film.draw({&platform.stage}, false);
        const double alpha = std::lround(picture.alpha() * 255) / 255.0;
        ASSERT_EQ(worstPixel(shown, fade.tint, alpha), "") << "frame " << frame << ", at alpha " << alpha;
    }
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeOfALargePicture,
                         testing::Values(LargeFade{"AtItsOwnSize", {256, 192}, {1, 1}, {}},
                                         LargeFade{"Tinted", {256, 192}, {1, 1}, {255, 140, 40}},
                                         LargeFade{"CutByTheEdge", {440, 120}, {1, 1}, {120, 255, 200}},
                                         // Not at its own size: SDL's to blend.
                                         LargeFade{"StretchedInHeight", {256, 192}, {1, 1.25}, {}}),
                         [](const auto& info) { return std::string{info.param.name}; });

/// SDL's windows, in memory, for as long as it lives.
struct UnseenVideo {
    UnseenVideo() {
        // Over the choice of drivers that a window host may have left behind.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~UnseenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    UnseenVideo(const UnseenVideo&) = delete;
    UnseenVideo& operator=(const UnseenVideo&) = delete;
};

/// A window that nobody sees, drawn into as the window host does: by areas, on its own pixels.
struct DrawingByAreasInAWindow : testing::Test, UnseenVideo, PlatformRig {
    DrawingByAreasInAWindow() {
        paint("resources/wall.png", {512, 384}, stripes);
        paint("resources/card.png", {40, 56}, card);
    }

    /// Every frame drawn in the window must equal the same frame drawn whole, at the window's size; only the
    /// first is drawn whole there.
    void expectSameFrames(int frames) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        ASSERT_TRUE(target) << SDL_GetError();
        Film whole{platform, {width, height}};
        for (int frame = 0; frame < frames; ++frame) {
            host.wait(tickLength);
            renderer.draw({&platform.stage}, Pace::Still);
            SDL_RenderFlush(target.get());
            double changed = 0;
            for (const Rect& area : renderer.changes()) changed += area.width() * area.height();
            EXPECT_EQ(changed >= width * height, frame == 0) << "frame " << frame;
            whole.draw({&platform.stage}, true);
            ASSERT_EQ(differences(Bitmap::copyOf(SDL_GetWindowSurface(window.get())), whole.bitmap), "")
                << "frame " << frame << " at " << width << "x" << height;
        }
    }

    SdlHandle<SDL_Window> window{
        SDL_CreateWindow("", 0, 0, 512, 384, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE)};
    SdlHandle<SDL_Renderer> target{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)};
    Renderer renderer{*target, dynamic_cast<AssetLibrary&>(platform.assets), platform.screen};
};

TEST_F(DrawingByAreasInAWindow, AResizedWindowIsDrawnWholeAndThenByAreasAtItsNewSize) {
    root.addImage({"wall.png", {512, 384}}).setPosition({256, 192});
    const Node swaying = root.addImage({"card.png", {40, 56}}).setPosition({400, 190}).setRotation(12);
    scope.everyFrame([swaying, frame = 0]() mutable { swaying.setX(400 + 2.5 * std::sin(++frame / 30.0)); });
    expectSameFrames(20);
    for (const PixelSize size : {PixelSize{800, 450}, PixelSize{300, 400}}) {
        SDL_SetWindowSize(window.get(), size.width, size.height);
        SDL_PumpEvents();  // The renderer learns of it as the window host's does.
        expectSameFrames(40);
    }
}

}  // namespace
}  // namespace plumora
