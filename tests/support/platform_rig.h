/*
 * Gives a test a headless platform with a temporary folder to itself. A test paints pictures into
 * that folder, builds nodes under `root`, sends touches through `tap`, and looks at the outcome
 * with `shot` and `takeLog`. The configuration is made from the folder before the host starts.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/render/picture_codec.h"
#include "support/temp_folder.h"

namespace plumora {

// The channels stand in the order blue, green, red, alpha.
inline constexpr Pixel redPixel{0, 0, 255, 255};
inline constexpr Pixel greenPixel{0, 255, 0, 255};
inline constexpr Pixel bluePixel{255, 0, 0, 255};
inline constexpr Pixel whitePixel{255, 255, 255, 255};

inline ContentConfig testContent() {
    return {.size = {512, 384},
            .fitAboveAspect = 1.5,
            .widestPicture = 850,
            .suffixes = {{"@2x", 1.5}, {"@4x", 3}}};
}

/// Folders of a test's own, with nothing in them but the fonts.
inline PlatformConfig testConfig(const TempFolder& folder, PixelSize size = {512, 384}) {
    // Needs a fresh folder: the copy below refuses to overwrite fonts that are already there, and
    // throws.
    const auto resources = folder.path() / "resources";
    std::filesystem::create_directories(resources);
    std::filesystem::copy(findResourceFolder().value() / "Fonts", resources / "Fonts");
    return {.size = size,
            .content = testContent(),
            .resources = resources,
            .documents = folder.path() / "documents"};
}

/// The platform without a game. By default a pixel is a content unit.
struct PlatformRig {
    explicit PlatformRig(PixelSize size = {512, 384}) : host(testConfig(folder, size), epoch) {}

    /// `name` begins with "resources/" or "documents/".
    void paint(const std::string& name, PixelSize size,
               const std::function<Pixel(int x, int y)>& pixelAt) const {
        Bitmap bitmap{size};
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) bitmap.at(x, y) = pixelAt(x, y);
        }
        folder.write(name, "");
        writePng(bitmap, folder.path() / name);
    }

    void paint(const std::string& name, PixelSize size, Pixel colour) const {
        paint(name, size, [colour](int, int) { return colour; });
    }

    Bitmap shot() {
        // Lies beside "resources" and "documents", out of the way of painted files, and is
        // overwritten by the next shot.
        host.shot(folder.path() / "shot.png");
        return decodePicture(folder.read("shot.png"));
    }

    void tap(Vec2 position) {
        host.touch(TouchPhase::Began, position);
        host.touch(TouchPhase::Ended, position);
    }

    /// The subjects of what has been logged since the last call.
    std::vector<std::string> takeLog() {
        // Keeps the order of the events but drops their kind.
        std::vector<std::string> subjects;
        for (const LoggedEvent& event : host.takeLog()) subjects.push_back(event.entry.subject);
        return subjects;
    }

    static constexpr std::int64_t epoch = 1000;

    // The order of these members matters: the host is built from the folder, and the rest from the
    // host. They are destroyed in reverse, so the scope ends while the platform still exists.
    TempFolder folder;
    HeadlessHost host;
    Platform& platform = host.platform();
    Node root = platform.stage.root();
    Scope scope{platform.timeline};
};

}  // namespace plumora
