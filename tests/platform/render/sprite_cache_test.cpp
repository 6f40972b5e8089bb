/*
 * Checks which sprites a cache keeps from frame to frame. `draw` asks for a sprite by a one-letter
 * key, and `made` gains that letter only when the cache calls the maker, so it lists the misses in
 * order.
 */
#include "platform/render/sprite_cache.h"

#include <limits>

#include <SDL.h>
#include <gtest/gtest.h>

namespace plumora {
namespace {

constexpr std::size_t noBudget = std::numeric_limits<std::size_t>::max();

struct SpriteCacheTest : testing::Test {
    /// Makes a small sprite, and notes that it did.
    const Sprite& draw(char key) {
        return cache.get({key}, [this, key] {
            made += key;
            return Artwork{Bitmap{{10, 10}}};
        });
    }

    Bitmap film{{1, 1}};
    SdlHandle<SDL_Surface> surface = film.surface();
    SdlHandle<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    SpriteCache cache{*renderer};
    std::string made;
};

TEST_F(SpriteCacheTest, KeepsWhatIsInUseAndDropsTheStalestBeyondItsBudget) {
    const auto drawFrame = [&](const std::string& keys, std::size_t budgetBytes) {
        for (const char key : keys) draw(key);
        cache.endFrame(budgetBytes);
    };
    // Both are in use in this frame, so even a budget of 0 drops neither.
    drawFrame("aab", 0);
    const std::size_t roomForTwo = cache.bytes();
    // `c` makes three and pushes out `b`, the stalest; `a` is still there; `b` is made again and
    // pushes out `c`.
    for (const auto* keys : {"a", "c", "a", "b"}) drawFrame(keys, roomForTwo);
    EXPECT_EQ(made, "abcb");
    EXPECT_EQ(cache.bytes(), roomForTwo);
}

TEST_F(SpriteCacheTest, ASpriteThatAFrameDoesNotDrawLetsGoOfItsStretchedCopiesButStays) {
    const Sprite& drawn = draw('a');
    const Sprite& leftBehind = draw('b');
    for (const Sprite* sprite : {&drawn, &leftBehind}) sprite->stretches.emplace_back();
    cache.endFrame(noBudget);
    // `b` is left out of this second frame, so it loses its copy but not its artwork.
    draw('a');
    cache.endFrame(noBudget);
    EXPECT_EQ(drawn.stretches.size(), 1U);
    EXPECT_TRUE(leftBehind.stretches.empty());
    draw('b');
    EXPECT_EQ(made, "ab");
}

}  // namespace
}  // namespace plumora
