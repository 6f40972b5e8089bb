/*
 * Turns the JSON text of a promotion document into the settings of one store. Values are read
 * through small lookups that answer a missing or mistyped one with an empty text, a 0 or nothing,
 * so the readers of single records need no checks of their own. Test groups are drawn in the
 * document itself, which is then encoded again with its other entries.
 */
#include "parents/zandrel/promo_document.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/system/json.h"

namespace plumora {
namespace {

using nlohmann::json;

constexpr double farthestTileOffset = 1000;  ///< In content units: well off every screen.
constexpr double undrawnTestGroup = -1;

/// Null when `record` is no object or has no such member.
const json& member(const json& record, const std::string& name) {
    // Lives until the program ends, so a reference to it stays valid for the caller. As null it
    // fails the type tests that follow.
    static const json absent;
    const auto found = record.find(name);
    return found == record.end() ? absent : *found;
}

std::optional<std::string> optionalText(const json& record, const std::string& name) {
    const json& value = member(record, name);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::string text(const json& record, const std::string& name) {
    return optionalText(record, name).value_or("");
}

double number(const json& record, const std::string& name) {
    const json& value = member(record, name);
    return value.is_number() ? value.get<double>() : 0;
}

template <class Record>
std::optional<std::vector<Record>> records(const json& list, Record (*read)(const json&)) {
    // No list and an empty list stay different: PromoSync takes missing `files` for a failed
    // visit, but an empty list for a valid one.
    if (!list.is_array()) return std::nullopt;
    std::vector<Record> found;
    for (const json& element : list) {
        // Elements that are no objects are skipped: [5, {}] gives one record.
        if (element.is_object()) found.push_back(read(element));
    }
    return found;
}

PromoFile readFile(const json& file) {
    return {.fileName = text(file, "fileName"),
            .type = text(file, "type"),
            .suffix = optionalText(file, "suffix")};
}

PromoLinks readLinks(const json& links) {
    return {.rateThisAppURL = text(links, "rateThisAppURL"),
            .privacyPolicy = text(links, "privacyPolicy"),
            .moreURL = text(links, "moreURL")};
}

// A width of 400 becomes 256 and one of -5 becomes 0; an x of 5000 becomes 1000.
PromoOption readOption(const json& option) {
    return {.weighting = number(option, "weighting"),
            .promoURL = text(option, "promoURL"),
            .trackingID = text(option, "trackingID"),
            .fileName = text(option, "fileName"),
            .path = text(option, "path"),
            .width = std::clamp(number(option, "width"), 0.0, largestPromoTile.width),
            .height = std::clamp(number(option, "height"), 0.0, largestPromoTile.height),
            .x = std::clamp(number(option, "x"), -farthestTileOffset, farthestTileOffset),
            .y = std::clamp(number(option, "y"), -farthestTileOffset, farthestTileOffset)};
}

}  // namespace

PromoSettings readPromoSettings(std::string_view document, const std::string& appStore) {
    const auto stores = decodeJson(document);
    if (!stores) return {};
    const json& entry = member(*stores, appStore);
    const auto options = records(member(entry, "mainmenuPromo"), readOption);
    return {.files = records(member(entry, "files"), readFile),
            .links = readLinks(member(entry, "links")),
            .mainmenuPromo = options.value_or(std::vector<PromoOption>{})};
}

std::optional<std::string> drawTestGroups(std::string_view document, const std::string& appStore,
                                          Random& random) {
    auto stores = decodeJson(document);
    if (!stores) return std::nullopt;
    // Looked up by reading first, since `[]` on a json that may be changed adds missing members,
    // and throws on a value of the wrong type.
    if (member(member(*stores, appStore), "testGroups").is_object()) {
        for (json& group : (*stores)[appStore]["testGroups"]) {
            // A group that has its draw keeps it: -1 becomes, say, 0.37, and 0.37 stays.
            if (group == undrawnTestGroup) group = random.unit();
        }
    }
    return encodeJson(*stores);
}

}  // namespace plumora
