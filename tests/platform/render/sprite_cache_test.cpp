#include "platform/render/sprite_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace plumora {
namespace {

TEST(SpriteCache, KeepsWhatIsInUseAndDropsTheStalestBeyondItsBudget) {
    Bitmap film{{1, 1}};
    const auto surface = film.surface();
    const SdlHandle<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    SpriteCache cache{*renderer};
    std::string made;
    const auto drawFrame = [&](const std::string& keys, std::size_t budgetBytes) {
        for (const char key : keys) {
            cache.get({key}, [&] {
                made += key;
                return Artwork{Bitmap{{10, 10}}};
            });
        }
        cache.endFrame(budgetBytes);
    };
    drawFrame("aab", 0);
    const std::size_t roomForTwo = cache.bytes();
    for (const auto* keys : {"a", "c", "a", "b"}) drawFrame(keys, roomForTwo);
    EXPECT_EQ(made, "abcb");
    EXPECT_EQ(cache.bytes(), roomForTwo);
}

}  // namespace
}  // namespace plumora
