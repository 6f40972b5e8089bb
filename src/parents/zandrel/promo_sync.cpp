#include "parents/zandrel/promo_sync.h"

#include <utility>

#include "parents/zandrel/promo_document.h"
#include "parents/zandrel/promo_file_names.h"
#include "platform/platform.h"

namespace plumora {
namespace {

constexpr Duration pauseBetweenFiles = 1ms;

}  // namespace

PromoSync::PromoSync(Platform& platform, std::string appStore, std::string host)
    : platform_(platform),
      appStore_(std::move(appStore)),
      host_(std::move(host)),
      scope_(platform.timeline) {}

void PromoSync::start(const std::string& key, Listener listener) {
    listener_ = std::move(listener);
    if (host_.empty()) return complete(std::nullopt);
    scope_.after(promoSyncTimeout, [this] { complete(std::nullopt); });
    platform_.http.get(scope_, url("settings", key + ".js"), maxPromoDocumentBytes,
                       [this](const HttpResponse& response) { onSettingsResponse(response); });
}

// The status is not examined: an error page gives itself away by listing no files for this store.
void PromoSync::onSettingsResponse(const HttpResponse& response) {
    PromoSettings settings = readPromoSettings(response.body, appStore_);
    if (response.networkError || !settings.files) return complete(std::nullopt);
    syncDocument_ = response.body;
    files_ = std::move(*settings.files);
    store_.emplace(platform_.files).keepOnly(files_);
    synchFiles();
}

void PromoSync::synchFiles() {
    while (syncFileIndex_ < files_.size() && !needs(files_[syncFileIndex_])) ++syncFileIndex_;
    if (syncFileIndex_ == files_.size()) return complete(syncDocument_);
    const std::string& name = files_[syncFileIndex_].fileName;
    const std::size_t room = store_->claim(name);
    if (room == 0) return complete(std::nullopt);  // As when a file turns out too large.
    platform_.http.download(scope_, url("files", name), name, room,
                            [this](const HttpResponse& response) { onFileDownloaded(response); });
}

void PromoSync::onFileDownloaded(const HttpResponse& response) {
    if (!response.ok()) {
        // Nothing was written, so the name must not stay the kit's: something else may come to take it.
        store_->release(files_[syncFileIndex_].fileName);
        return complete(std::nullopt);
    }
    // A file that could not be stored is not asked for again; the time-out ends the visit.
    if (needs(files_[syncFileIndex_])) return;
    scope_.after(pauseBetweenFiles, [this] { synchFiles(); });
}

void PromoSync::complete(const std::optional<std::string>& document) {
    scope_.clear();  // Neither a late answer nor the time-out can complete it a second time.
    listener_(document);
}

bool PromoSync::needs(const PromoFile& file) const {
    const bool suitsDisplay = file.type != "image" || file.suffix == platform_.screen.imageSuffix;
    return suitsDisplay && isPromoFileName(platform_.files, file.fileName) &&
           !platform_.files.exists(Folder::Documents, file.fileName);
}

std::string PromoSync::url(const std::string& folder, const std::string& name) const {
    return "https://" + host_ + "/zd/" + folder + "/" + escapeUrlSegment(name);
}

}  // namespace plumora
