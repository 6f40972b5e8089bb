#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plumora {

/// A file of the promotion server that is to be kept in the documents folder.
struct PromoFile {
    std::string fileName;
    std::string type;                   ///< An "image" is fetched only for displays with its suffix.
    std::optional<std::string> suffix;  ///< Empty for a base image; with none, an image suits no display.
};

struct PromoLinks {
    std::string rateThisAppURL;
    std::string privacyPolicy;
    std::string moreURL;
};

/// A candidate for the title's promotion tile.
struct PromoOption {
    double weighting = 0;  ///< Its relative chance; 0 or less asks for an equal share.
    std::string promoURL;
    std::string trackingID;
    std::string fileName;
    std::string path;  ///< "<zandrel>" for a downloaded picture; else a prefix in the resource folder.
    double width = 0;
    double height = 0;
    double x = 0;  ///< From the safe area's origin to the tile's centre.
    double y = 0;
};

/// One store's entry of the promotion document. What the document lacks is empty here.
struct PromoSettings {
    std::optional<std::vector<PromoFile>> files;  ///< A server has to list them, even if there are none.
    PromoLinks links;
    std::vector<PromoOption> mainmenuPromo;
};

}  // namespace plumora
