/*
 * Runs the start of the kit: a key leads to one visit by PromoSync, whose result, or the lack of
 * it, ends in completeFileSynch. A document that arrives is adopted, which also writes the cache
 * for later runs; without one, the cache or the shipped defaults are read. The settings are empty
 * until then, so a tile can be chosen only after the callback.
 */
#include "parents/zandrel/zandrel.h"

#include <utility>

#include "parents/zandrel/promo_document.h"
#include "parents/zandrel/promo_file_names.h"
#include "parents/zandrel/weighted_choice.h"
#include "platform/platform.h"
#include "platform/system/json.h"

namespace plumora {

// sync_ takes the store's name from the member, as the parameter has been moved from by then; this
// needs appStore_ to be declared before sync_.
Zandrel::Zandrel(Platform& platform, std::string appStore, std::string host)
    : platform_(platform),
      appStore_(std::move(appStore)),
      sync_(platform, appStore_, std::move(host)),
      scope_(platform.timeline) {}

void Zandrel::init(const std::string& key, Callback callback, Duration minTime) {
    if (std::exchange(initCalled_, true)) return;
    initializeCallback_ = std::move(callback);
    earliestCallback_ = platform_.timeline.now() + minTime;

    if (key.empty()) platform_.alerts.show(scope_, {"WARNING", "No Key Set for Zandrel!", {"OK"}});
    if (key.empty() || key == "none") return completeFileSynch(std::nullopt);
    sync_.start(key, [this](const std::optional<std::string>& document) { completeFileSynch(document); });
}

std::optional<PromoOption> Zandrel::selectWeightedOption() {
    return plumora::selectWeightedOption(settings_.mainmenuPromo, platform_.random);
}

Node Zandrel::getImage(const Node& parent, const PromoOption& option) const {
    const auto picture = promoPicture(platform_.files, option);
    return picture ? parent.addImage(*picture, {option.width, option.height}) : parent.addGroup();
}

void Zandrel::completeFileSynch(const std::optional<std::string>& document) {
    if (document) {
        adopt(*document);
    } else {
        loadFallbackSettings();
    }
    const Duration timeLeft = earliestCallback_ - platform_.timeline.now();
    // With a `minTime` of 2 s, a document after 0.5 s waits another 1.5 s, and one after 3 s calls
    // back at once.
    if (timeLeft < Duration::zero()) return initializeCallback_();
    scope_.after(timeLeft, initializeCallback_);
}

void Zandrel::adopt(std::string_view document) {
    if (const auto drawn = drawTestGroups(document, appStore_, platform_.random)) {
        platform_.files.write(promoCacheName, *drawn);
    }
    settings_ = readPromoSettings(document, appStore_);
}

void Zandrel::loadFallbackSettings() {
    const Files& files = platform_.files;
    if (files.exists(Folder::Documents, promoCacheName)) {
        const auto cache = files.read(Folder::Documents, promoCacheName, maxJsonBytes);
        settings_ = readPromoSettings(cache.value_or(""), appStore_);
    } else if (const auto defaults = files.read(Folder::Resources, promoDefaultsName, maxJsonBytes)) {
        // Adopting the defaults writes them as the cache, and once that exists, the branch above
        // is taken.
        adopt(*defaults);
    }
}

}  // namespace plumora
