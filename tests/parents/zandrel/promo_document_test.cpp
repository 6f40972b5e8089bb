/*
 * Feeds promotion documents to drawTestGroups and readPromoSettings and checks that broken values
 * neither throw nor reach the settings unbounded. The draw takes the text of a document and gives
 * back text, from which the settings of one store can then be read. The last test puts the
 * defaults among the resources through the same reader, store by store.
 */
#include "parents/zandrel/promo_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "parents/zandrel/promo_file_names.h"
#include "platform/system/json.h"
#include "platform/system/links.h"

namespace plumora {
namespace {

using nlohmann::json;

TEST(PromoDocument, AValueOfTheWrongTypeCountsAsAbsentAndSparesItsNeighbours) {
    const PromoSettings settings = readPromoSettings(R"({"Mac": {
        "files": [7, {"fileName": "a", "type": ["image"], "suffix": 2}],
        "links": {"rateThisAppURL": {}, "moreURL": "https://example.org"},
        "mainmenuPromo": [null, {"weighting": "9", "promoURL": 1, "width": true, "height": 30}]}})",
                                                     "Mac");

    // Of the two files the 7 is dropped and the object stays, with its list for a type read as
    // empty and its number for a suffix as none.
    EXPECT_THAT(settings.files.value(), testing::ElementsAre(testing::FieldsAre("a", "", std::nullopt)));
    EXPECT_THAT(settings.links, testing::FieldsAre("", "", "https://example.org"));
    EXPECT_THAT(settings.mainmenuPromo,
                testing::ElementsAre(testing::FieldsAre(0, "", "", "", "", 0, 30, 0, 0)));
}

void expectBoundedTiles(const std::string& document) {
    SCOPED_TRACE(document);
    Random random{1};
    const std::string drawn = drawTestGroups(document, "Mac", random).value();
    for (const PromoOption& tile : readPromoSettings(drawn, "Mac").mainmenuPromo) {
        // Takes the size without its sign, since a negative width or height must not slip past the
        // bound.
        EXPECT_LE(std::abs(tile.width * tile.height), largestPromoTile.width * largestPromoTile.height);
        EXPECT_LT(std::hypot(tile.x, tile.y), 2000);
    }
}

TEST(PromoDocument, NoValueInAnyPlaceThrowsOrEscapesTheBounds) {
    const json sound =
        R"({"Mac": {"testGroups": {"a": -1}, "files": [{"fileName": "a"}], "links": {"moreURL": ""},
        "mainmenuPromo": [{"weighting": 1, "width": 1, "height": 1, "x": 1, "y": 1}]}})"_json;
    const json strangers = R"([null, true, -1, 1e308, -1e308, "text", [], [-1], {}, {"a": []}])"_json;
    const json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        // Climbs from a leaf to its parents, as from /Mac/mainmenuPromo/0/width to
        // /Mac/mainmenuPromo/0 and on to /Mac, so that containers are replaced too. The empty
        // pointer, which stands for the whole document, ends the loop.
        for (json::json_pointer place{leaf.key()}; !place.empty(); place.pop_back()) {
            for (const json& stranger : strangers) {
                json document = sound;
                document[place] = stranger;
                expectBoundedTiles(document.dump());
            }
        }
    }
}

TEST(PromoDocument, OnlyThisStoresUndrawnTestGroupsChange) {
    json document = R"({"Mac": {"testGroups": {"new": -1, "old": 0.5, "text": "-1"}, "unknown": -1},
                        "Ouya": {"testGroups": {"new": -1}}})"_json;
    Random random{1};
    Random twin{1};
    EXPECT_EQ(drawTestGroups(document.dump(), "Chrome", random), document.dump());

    const auto drawn = drawTestGroups(document.dump(), "Mac", random);
    // The twin has the same seed, so its first number matches only if the draw for Chrome, which
    // the document does not name, took nothing from random.
    document["Mac"]["testGroups"]["new"] = twin.unit();
    EXPECT_EQ(drawn, document.dump());
}

TEST(PromoDocument, TheDefaultsGiveEveryStoreItsLinksAndATile) {
    const Files files{findResourceFolder().value(), {}};
    const std::string defaults = files.read(Folder::Resources, promoDefaultsName, maxJsonBytes).value();
    for (const char* store : {"Google Play", "Amazon", "Amazon FTV", "Samsung", "Ouya", "Mac", "Chrome"}) {
        SCOPED_TRACE(store);
        const PromoSettings settings = readPromoSettings(defaults, store);
        const PromoOption& tile = settings.mainmenuPromo.at(0);
        const auto& [review, privacy, more] = settings.links;
        EXPECT_THAT((std::array{review, privacy, more, tile.promoURL}),
                    testing::Each(testing::Truly(isSafeLink)));
        EXPECT_TRUE(files.exists(Folder::Resources, tile.path + tile.fileName));
    }
}

}  // namespace
}  // namespace plumora
