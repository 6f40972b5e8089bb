#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parents/zandrel/promo_settings.h"
#include "parents/zandrel/promo_sync.h"
#include "platform/core/duration.h"
#include "platform/display/node.h"
#include "platform/time/scope.h"

namespace plumora {

struct Platform;

/// The cross-promotion kit. Once a run it takes this store's links and promotion tiles from the server, or
/// else from its cache of an earlier run, or else from the defaults that the game ships with.
class Zandrel {
public:
    /// `host` is "HOST[:PORT]"; when it is empty, no request is ever made.
    Zandrel(Platform& platform, std::string appStore, std::string host);

    /// Calls back once the settings are known, and no sooner than `minTime`. The key "none" asks no server.
    /// A second call does nothing.
    void init(const std::string& key, Callback callback, Duration minTime = {});

    const PromoSettings& settings() const { return settings_; }
    /// One of the settings' `mainmenuPromo`, by weight.
    std::optional<PromoOption> selectWeightedOption();
    /// Adds the option's picture to `parent`, or an empty group when the picture cannot be had.
    Node getImage(const Node& parent, const PromoOption& option) const;

private:
    void completeFileSynch(const std::optional<std::string>& document);
    void adopt(std::string_view document);
    void loadFallbackSettings();

    Platform& platform_;
    std::string appStore_;
    PromoSettings settings_;
    bool initCalled_ = false;
    Callback initializeCallback_;
    Duration earliestCallback_{};
    PromoSync sync_;
    Scope scope_;
};

}  // namespace plumora
