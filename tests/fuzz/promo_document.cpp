// The promotion document, as the server sends it or the cache keeps it, with its file names and links; and
// the kit's record of the files it downloaded, which must never lead it to remove any other file.

#include "parents/zandrel/promo_document.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "parents/zandrel/promo_file_names.h"
#include "parents/zandrel/promo_store.h"
#include "platform/system/links.h"
#include "shell/save_data.h"

using namespace plumora;

namespace {

// The comparison is purely lexical, so the file need not exist and links are not followed. For the
// folder /a, the file /a/b gives "b" and passes, while /c gives "../c" and /a itself gives ".";
// both are refused, as are a missing path and one with no relation to the folder.
bool liesIn(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& file) {
    if (!file) return false;
    const auto inside = file->lexically_relative(folder);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

// A name that isPromoFileName refuses is skipped. An accepted one must also equal the last part of
// its path: "a/b" would lie inside the folder, yet its filename is "b". liesIn comes first because
// it turns away an empty optional before it is dereferenced.
void checkFile(const Files& files, const ScratchFolder& documents, const std::string& name) {
    if (!isPromoFileName(files, name)) return;
    const auto file = files.path(Folder::Documents, name);
    if (!liesIn(documents.path(), file) || file->filename() != name) fail("a file name leads elsewhere");
}

void checkOption(const Files& files, const ScratchFolder& documents, const ScratchFolder& resources,
                 const PromoOption& option) {
    const auto picture = promoPicture(files, option);
    if (!picture) return;
    const auto& folder = picture->folder == Folder::Documents ? documents : resources;
    if (!liesIn(folder.path(), files.path(picture->folder, picture->name)))
        fail("a tile's picture lies elsewhere");
    // Put as a negated range rather than as four tests for being outside, so that a NaN would fail
    // too: its comparisons are false.
    if (!(option.width >= 0 && option.width <= largestPromoTile.width && option.height >= 0 &&
          option.height <= largestPromoTile.height))
        fail("a tile is too large");
    isSafeLink(option.promoURL);
}

// The raw input serves as the record, so it can name any of the files laid out here, and keepOnly
// gets an empty list, which gives it the most to remove.
void checkStore(const Files& files, const ScratchFolder& documents, std::string_view record) {
    const std::string own[] = {std::string{savedDataName}, std::string{savedDataName} + ".damaged-1",
                               std::string{promoCacheName}, std::string{promoCacheName} + ".damaged-2",
                               "other"};
    for (const std::string& name : own) documents.write(name, "kept");
    // No download is ever a link or a folder, so neither is the kit's to remove.
    const std::filesystem::path link = documents.path() / "link";
    const std::filesystem::path folder = documents.path() / "folder";
    // create_symlink throws if the link is already there, so the folder has to be cleared before
    // each input.
    std::filesystem::create_symlink("other", link);
    std::filesystem::create_directory(folder);
    documents.write(std::string{promoRecordName}, record);
    PromoStore{files}.keepOnly({});
    for (const std::string& name : own) {
        if (documents.read(name) != "kept") fail("the promotions removed a file that they did not write");
    }
    // is_symlink looks at the link itself, not at the file it leads to.
    if (!std::filesystem::is_symlink(link) || !std::filesystem::is_directory(folder))
        fail("the promotions removed a link or a folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder documents;
    static const ScratchFolder resources;
    const Files files{resources.path(), documents.path()};
    const std::string_view document{reinterpret_cast<const char*>(data), size};
    documents.clear();

    const std::string store = "Google Play";
    const PromoSettings settings = readPromoSettings(document, store);
    // A document without a file list is treated as one with an empty list.
    for (const PromoFile& file : settings.files.value_or(std::vector<PromoFile>{})) {
        checkFile(files, documents, file.fileName);
    }
    for (const PromoOption& option : settings.mainmenuPromo) checkOption(files, documents, resources, option);
    for (const std::string* link :
         {&settings.links.rateThisAppURL, &settings.links.moreURL, &settings.links.privacyPolicy})
        isSafeLink(*link);

    // The fixed seed makes a failure repeat from the input alone.
    Random random{1};
    if (const auto drawn = drawTestGroups(document, store, random)) {
        const PromoSettings cached = readPromoSettings(*drawn, store);
        if (cached.mainmenuPromo.size() != settings.mainmenuPromo.size() ||
            cached.files.has_value() != settings.files.has_value())
            fail("the cache reads differently from the document");
    }
    checkStore(files, documents, document);
    return 0;
}
