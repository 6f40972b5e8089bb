/*
 * Decides which file names the promotion document may use: a strict check for the documents
 * folder, where downloads lie beside the game's own files, and a looser one, without the rules on
 * length, separators and reserved names, for pictures among the resources.
 */
#include "parents/zandrel/promo_file_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "shell/save_data.h"

namespace plumora {
namespace {

constexpr std::string_view downloadedPath = "<zandrel>";
constexpr std::size_t maxNameBytes = 255;  ///< No common file system takes more.
constexpr auto reservedNames =
    std::to_array<std::string_view>({".", "..", savedDataName, promoCacheName, promoRecordName});

bool staysInside(const Files& files, Folder folder, std::string_view name) {
    // The unsigned parameter matters: std::iscntrl is undefined for negative values, which a plain
    // char may hold beyond ASCII.
    const auto isControl = [](unsigned char character) { return std::iscntrl(character) != 0; };
    return std::ranges::none_of(name, isControl) && files.path(folder, name);
}

}  // namespace

bool isPromoFileName(const Files& files, std::string_view name) {
    const bool plain = name.size() <= maxNameBytes && name.find_first_of("/\\") == std::string_view::npos;
    // A damaged document that the game moved aside may be a family's only copy of its settings.
    const bool reserved =
        std::ranges::find(reservedNames, name) != reservedNames.end() || Files::isNameAside(name);
    return plain && !reserved && staysInside(files, Folder::Documents, name);
}

std::optional<PictureFile> promoPicture(const Files& files, const PromoOption& option) {
    if (option.path == downloadedPath) {
        if (!isPromoFileName(files, option.fileName)) return std::nullopt;
        return PictureFile{option.fileName, Folder::Documents};
    }
    // The prefix is joined as it stands: "img/" and "a.png" give "img/a.png", but "img" gives
    // "imga.png".
    const std::string name = option.path + option.fileName;
    if (!staysInside(files, Folder::Resources, name)) return std::nullopt;
    return PictureFile{name, Folder::Resources};
}

}  // namespace plumora
