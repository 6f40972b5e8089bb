#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "parents/zandrel/promo_settings.h"
#include "parents/zandrel/promo_store.h"
#include "platform/core/duration.h"
#include "platform/system/json.h"
#include "platform/time/scope.h"

namespace plumora {

struct Platform;
struct HttpResponse;

/// Leaves the cache room to be readable: a number can be encoded nearly four times as long as it came.
inline constexpr std::size_t maxPromoDocumentBytes = maxJsonBytes / 4;
inline constexpr std::size_t maxPromoFileBytes = std::size_t{4} << 20;
inline constexpr Duration promoSyncTimeout = 10s;

/// One visit to the promotion server: fetches the document, removes the files that it no longer lists, then
/// fetches one by one those it lists for this store, as long as they fit into the limit.
class PromoSync {
public:
    /// Gets the document once all its files are here; nothing after any failure, or when time has run out.
    using Listener = std::function<void(const std::optional<std::string>& document)>;

    PromoSync(Platform& platform, std::string appStore, std::string host);

    void start(const std::string& key, Listener listener);

private:
    void onSettingsResponse(const HttpResponse& response);
    void synchFiles();
    void onFileDownloaded(const HttpResponse& response);
    void complete(const std::optional<std::string>& document);

    bool needs(const PromoFile& file) const;
    std::string url(const std::string& folder, const std::string& name) const;

    Platform& platform_;
    std::string appStore_;
    std::string host_;
    Listener listener_;
    std::string syncDocument_;
    std::vector<PromoFile> files_;
    std::optional<PromoStore> store_;  ///< Read once the document is here.
    std::size_t syncFileIndex_ = 0;
    Scope scope_;
};

}  // namespace plumora
