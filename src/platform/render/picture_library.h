#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/core/journal.h"
#include "platform/display/assets.h"
#include "platform/render/bitmap.h"

namespace plumora {

/// The file that stands for a picture on this screen.
struct PictureSource {
    PictureFile file;  ///< With its suffix.
    PixelSize size;
    std::string identity;  ///< Differs whenever the pixels may.
};

/// Finds each picture's file by resolution suffix. Pixels are decoded only when they are drawn.
class PictureLibrary {
public:
    PictureLibrary(const Files& files, const ContentConfig& content, const Screen& screen, Journal& journal);

    bool load(const PictureFile& picture);
    /// Null unless the picture has been loaded.
    const PictureSource* find(const PictureFile& picture) const;
    /// The picture's variant with the most pixels; null when there is no such file.
    const PictureSource* findSharpest(const PictureFile& picture);
    /// Empty when the file turns out to be damaged, or when a document is stopped. May be called on any
    /// thread.
    Bitmap decode(const PictureFile& file, const std::stop_token& stop = {}) const;
    /// Reports a picture that could not be decoded, and finds it no more.
    void discard(const PictureFile& picture);

private:
    std::optional<PictureSource> search(const PictureFile& picture) const;
    std::optional<PictureSource> examine(const PictureFile& file) const;

    const Files& files_;
    Journal& journal_;
    std::vector<std::string> suffixes_;  ///< The best first.
    std::string sharpestSuffix_;
    std::map<PictureFile, std::optional<PictureSource>> sources_;
    std::map<PictureFile, std::optional<PictureSource>> sharpestSources_;
};

}  // namespace plumora
