#include "platform/render/picture_library.h"

#include <algorithm>

#include "platform/render/picture_codec.h"

namespace plumora {
namespace {

/// The screen's own suffix, then the sharper ones, then the coarser ones.
std::vector<std::string> suffixesByPreference(const ContentConfig& content, const std::string& best) {
    std::vector<std::string> suffixes{""};
    for (const auto& suffix : content.suffixes) suffixes.push_back(suffix.text);
    const auto coarser = std::rotate(suffixes.begin(), std::ranges::find(suffixes, best), suffixes.end());
    std::reverse(coarser, suffixes.end());
    return suffixes;
}

std::string withSuffix(std::string name, const std::string& suffix) {
    return name.insert(name.size() - std::filesystem::path{name}.extension().native().size(), suffix);
}

}  // namespace

PictureLibrary::PictureLibrary(const Files& files, const ContentConfig& content, const Screen& screen,
                               Journal& journal)
    : files_(files),
      journal_(journal),
      suffixes_(suffixesByPreference(content, screen.imageSuffix)),
      sharpestSuffix_(content.suffixes.empty() ? "" : content.suffixes.back().text) {}

bool PictureLibrary::load(const PictureFile& picture) {
    const auto [entry, isNew] = sources_.try_emplace(picture);
    // A download may have brought or replaced a document since it was last asked for.
    if (isNew || picture.folder == Folder::Documents) {
        entry->second = search(picture);
        if (!entry->second) journal_.emit({JournalEntry::Kind::Missing, picture.name});
    }
    return entry->second.has_value();
}

const PictureSource* PictureLibrary::find(const PictureFile& picture) const {
    const auto entry = sources_.find(picture);
    if (entry == sources_.end()) return nullptr;
    const auto& source = entry->second;
    return source ? &*source : nullptr;
}

const PictureSource* PictureLibrary::findSharpest(const PictureFile& picture) {
    const auto [entry, isNew] = sharpestSources_.try_emplace(picture);
    auto& source = entry->second;
    if (isNew) source = examine({withSuffix(picture.name, sharpestSuffix_), picture.folder});
    return source ? &*source : nullptr;
}

Bitmap PictureLibrary::decode(const PictureFile& file, const std::stop_token& stop) const {
    const auto bytes = files_.read(file.folder, file.name, maxPictureFileBytes);
    if (!bytes) return {};
    return file.folder == Folder::Documents ? decodePicture(*bytes, outsidePictureTimeLimit, stop)
                                            : decodePicture(*bytes);
}

void PictureLibrary::discard(const PictureFile& picture) {
    sources_[picture].reset();
    journal_.emit({JournalEntry::Kind::Missing, picture.name});
}

std::optional<PictureSource> PictureLibrary::search(const PictureFile& picture) const {
    for (const std::string& suffix : suffixes_) {
        if (auto source = examine({withSuffix(picture.name, suffix), picture.folder})) return source;
    }
    return std::nullopt;
}

std::optional<PictureSource> PictureLibrary::examine(const PictureFile& file) const {
    const auto bytes = files_.read(file.folder, file.name, maxPictureFileBytes);
    if (!bytes) return std::nullopt;
    const auto size = peekPictureSize(*bytes);
    if (!size) return std::nullopt;
    if (file.folder == Folder::Resources) return PictureSource{file, *size, file.name};

    // What came over the network may be built to take minutes to decode, so that is left to the renderer,
    // away from this thread. A download that broke off is refused now, so that the game can show something
    // else instead.
    if (!hasEndMarker(*bytes)) return std::nullopt;
    return PictureSource{file, *size, std::to_string(std::hash<std::string>{}(*bytes))};
}

}  // namespace plumora
