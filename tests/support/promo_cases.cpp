/*
 * Turns a table of server behaviours into test cases, each with the outcome it should have, and
 * sets up the server and folders that a case needs. Small builders write the JSON documents.
 * Wrappers such as `fallsBack` and `isAdopted` then fill in the expected tile and link, so a case
 * states just what sets it apart. `PromoSite` takes one case, lays out bait files and hands the
 * replies to a `TlsServer`. After the launch, `expectOnlyTheRightTraces` compares the requests and
 * the files on disk with the case. The site holds its case by reference, so the case has to
 * outlive it.
 */
#include "support/promo_cases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "parents/zandrel/promo_sync.h"
#include "platform/system/files.h"
#include "support/jpeg_files.h"

namespace plumora {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using Delivery = Reply::Delivery;

constexpr const char* settingsTarget = "/zd/settings/plumora-free.js";
constexpr const char* shippedTile = "Images/promoTile.png";
constexpr const char* offer = "https://example.org/offer";
/// Stands for the folder around the documents folder, which is not known until a case runs.
constexpr std::string_view homeMark = "$HOME";

// A file that cannot be read gives an empty string here, not a failure.
std::string fileOf(const std::filesystem::path& folder, std::string_view name) {
    return Files{folder, {}}.read(Folder::Resources, name, maxPromoFileBytes).value_or("");
}

std::string picture() {
    return fileOf(findResourceFolder().value(), shippedTile);
}

/// A document that lists `files` and one tile; `changes` are merged into that tile.
std::string document(const json& files, const json& changes = json::object()) {
    json tile = {{"fileName", shippedTile},
                 {"path", ""},
                 {"promoURL", offer},
                 {"width", 60},
                 {"height", 60},
                 {"x", 40},
                 {"y", 40}};
    // Members that `changes` does not name keep their values: a patch of `path` alone leaves the
    // tile 60 by 60 at 40, 40. A patch that is no object would replace the whole tile, which is
    // why the default is an empty object and not null.
    tile.merge_patch(changes);
    return json{{"Google Play", {{"files", files}, {"mainmenuPromo", json::array({tile})}}}}.dump();
}

json named(const std::vector<std::string>& names) {
    // Starts as an array so that no names give `[]`; a default `json` would be null.
    json files = json::array();
    for (const std::string& name : names) files.push_back({{"fileName", name}});
    return files;
}

/// A sound document with one more member, which the game has no use for.
std::string documentWith(const std::string& ballast) {
    // `dump` writes no blanks, so position 1 is just behind the opening brace, and the comma is
    // right because a member follows. A ballast of `1` gives `{"ballast":1,"Google Play":...`. The
    // ballast goes in as raw text and is never built as a `json` value.
    return document(named({})).insert(1, "\"ballast\":" + ballast + ",");
}

/// The same document, made exactly `bytes` long with blanks.
std::string paddedTo(const std::string& document, std::size_t bytes) {
    // `bytes` must not be less than the document's size, or the unsigned difference wraps round to
    // a huge count. JSON allows blanks after the value, so nothing but the length changes.
    return document + std::string(bytes - document.size(), ' ');
}

// Expects the shipped tile with its standard link in place of the document's offer. `stored` is
// left alone, so a case wrapped in this alone expects no download to stay on disk.
PromoCase fallsBack(PromoCase test) {
    test.tile = shippedTile;
    test.link = "https://example.org/plumora/google-play/promo";
    return test;
}

// Keeps a tile that the case has named, as `success` does, and otherwise expects the shipped one.
// The link is the document's own, which shows that the document was used.
PromoCase isAdopted(PromoCase test) {
    if (test.tile.empty()) test.tile = shippedTile;
    test.link = offer;
    return test;
}

/// The tile's picture is a download that gets this `reply`.
PromoCase download(std::string name, const Reply& reply) {
    // The one listed file is also the tile's picture, so the reply decides what the title can
    // show. The expected outcome is still blank; a wrapper has to add it.
    return {.name = std::move(name),
            .document = {document(named({"tile.png"}), {{"path", "<zandrel>"}, {"fileName", "tile.png"}})},
            .files = {{"tile.png", reply}}};
}

/// A small file that would keep a decoder busy for seconds.
std::string endlessScans() {
    // Each repeated scan sends the decoder over a picture of 500,000 pixels again, 10,000 times in
    // all, while the file grows by just a short scan each time.
    constexpr int extraScans = 10'000;
    return withLastScanRepeated(progressiveJpeg({1000, 500}, {128, 128, 128, 255}), extraScans);
}

// The download arrives whole and stays on disk, but its picture is of no use. Tile and link remain
// empty: the title shows no tile at all, not even the shipped one.
PromoCase storedButNotShown(PromoCase test) {
    test.stored = {"tile.png"};
    return test;
}

// Lists no files, so a launch should ask for the document and nothing else. With `tile` and `link`
// left empty, the title is expected to show no tile.
PromoCase tileIsRefused(std::string name, const std::string& path, const std::string& fileName) {
    return {.name = std::move(name),
            .document = {document(named({}), {{"path", path}, {"fileName", fileName}})}};
}

// Takes `json` and not a string so that a case can pass a link of the wrong type. The picture
// still shows, but opens nothing.
PromoCase linkIsRefused(std::string name, const json& link) {
    return {.name = std::move(name),
            .document = {document(named({}), {{"promoURL", link}})},
            .tile = shippedTile};
}

PromoCase success() {
    const json files = R"([{"fileName": "tile.png", "type": "image", "suffix": ""},
                           {"fileName": "tile@2x.png", "type": "image", "suffix": "@2x"},
                           {"fileName": "tile@4x.png", "type": "image", "suffix": "@4x"},
                           {"fileName": "nosuffix.png", "type": "image"},
                           {"fileName": "bait.png", "type": "image", "suffix": "@2x"},
                           {"fileName": "notes", "type": "text", "suffix": "@4x"},
                           {"fileName": "notes"}])"_json;
    return isAdopted({.name = "Success",
                      .document = {document(files, {{"path", "<zandrel>"}, {"fileName", "tile.png"}})},
                      .files = {{"tile%402x.png", {picture()}}, {"notes", {""}}},
                      .stored = {"tile@2x.png", "notes"},
                      .tile = "tile.png"});
}

// Twenty names, of which the last alone may be requested and stored. The others must leave no
// request and no file behind.
PromoCase hostileFileNames() {
    // The `s` on the name with `\0` keeps what follows the zero; as a plain literal it would end
    // there and merely repeat `savedData.txt`.
    const json files = named({"../out",
                              "$HOME/out",
                              "sub/in",
                              "..\\out",
                              ".",
                              "..",
                              "",
                              "savedData.txt",
                              "./savedData.txt",
                              "savedData.txt\0.png"s,
                              "zandrelSettings.txt",
                              "zandrelFiles.txt",
                              ".unfinished-write",
                              "savedData.txt.damaged-1",
                              "zandrelSettings.txt.damaged-20",
                              "zandrelFiles.txt.damaged-3",
                              "a\r\nHost: b",
                              "a\x7f",
                              std::string(300, 'n'),
                              "..%2Fa b?c#d"});
    // The name's own percent sign has to be escaped too: `%2F` is sent as `%252F`. Sent as it
    // stands, it would reach the server as a slash.
    return isAdopted({.name = "HostileFileNames",
                      .document = {document(files)},
                      .files = {{"..%252Fa%20b%3Fc%23d", {"harmless"}}},
                      .stored = {"..%2Fa b?c#d"}});
}

std::vector<PromoCase> makeCases() {
    // Accepted as it is, so a case built on it fails or passes for the one thing that it changes.
    const std::string sound = document(named({}));
    // The cases at the limit and one byte over it pin the boundary from both sides. `NoAnswer`
    // moves `titleAt` to 10 s, as the title has to wait until the launch gives up on the server.
    return {
        success(),
        isAdopted({"DocumentWithAnErrorStatus", {sound, 404}}),

        fallsBack({"NotFound", {"<h1>Not Found</h1>", 404}}),
        fallsBack({"CutDocument", {sound, 200, Delivery::Cut}}),
        fallsBack({.name = "NoAnswer", .document = {.delivery = Delivery::Never}, .titleAt = 10s}),
        fallsBack(
            {.name = "UntrustedCertificate", .document = {sound}, .certificate = Certificate::Untrusted}),
        fallsBack({.name = "CertificateOfAnotherHost",
                   .document = {sound},
                   .certificate = Certificate::ForAnotherHost}),
        fallsBack({"HugeDocument", {sound + std::string(maxPromoDocumentBytes, ' ')}}),
        isAdopted({"DocumentAtItsLimit", {paddedTo(sound, maxPromoDocumentBytes)}}),
        fallsBack({"DocumentJustOverItsLimit", {paddedTo(sound, maxPromoDocumentBytes + 1)}}),
        fallsBack({"DeepDocument", {documentWith(std::string(100'000, '[') + std::string(100'000, ']'))}}),
        fallsBack({"DocumentIsNoObject", {R"(["Google Play"])"}}),
        fallsBack({"OnlyOtherStores", {R"({"Mac": {"files": []}})"}}),
        fallsBack({"FilesAreNoList", {document({{"fileName", "a"}})}}),

        fallsBack(download("FileNotFound", {"<h1>Not Found</h1>", 404})),
        fallsBack(download("CutFile", {picture(), 200, Delivery::Cut})),
        fallsBack(download("EndlessFile", {std::string(100'000, 'x'), 200, Delivery::Endless})),
        fallsBack(download("RedirectToALocalFile", Reply::redirect("file:///etc/passwd"))),
        storedButNotShown(download("DamagedPicture", {picture().substr(0, 100)})),
        storedButNotShown(download("HugePicture", {fileOf(PLUMORA_TEST_FILES, "black_10000x10000.png")})),
        storedButNotShown(download("PictureOfEndlessScans", {endlessScans()})),
        hostileFileNames(),

        tileIsRefused("TileNeverDownloaded", "<zandrel>", "tile.png"),
        tileIsRefused("TileAboveTheDocuments", "<zandrel>", "../bait.png"),
        tileIsRefused("TileAboveTheResources", "Images/../../resources/", shippedTile),
        tileIsRefused("TileAtAnAbsolutePath", "$HOME/", "bait.png"),
        isAdopted({"TileOfAbsurdSize", {document(named({}), {{"width", 1e308}, {"height", 1e9}})}}),
        linkIsRefused("LinkToAFile", "file:///etc/passwd"),
        linkIsRefused("LinkIsABarePath", "/usr/bin/xterm"),
        linkIsRefused("LinkOfTheWrongType", json::array({offer})),
    };
}

}  // namespace

const std::vector<PromoCase>& promoCases() {
    // Built at the first call and kept until the program ends, so references to its cases stay
    // valid.
    static const std::vector<PromoCase> cases = makeCases();
    return cases;
}

std::string promoDocumentListing(const std::vector<std::string>& files) {
    return document(named(files));
}

PromoSite::PromoSite(const PromoCase& test) : test_(test), server_(test.certificate) {
    // Both baits are real pictures, so a tile that wrongly reached one could be shown. Writing the
    // second also creates the documents folder.
    home_.write("bait.png", picture());
    home_.write("documents/bait.png", picture());

    // A copy, because the case is shared and the folder's path differs from run to run.
    Reply document = test.document;
    // Replaces the first mark alone, so a document can hold one. The path goes into the JSON text
    // without escaping.
    if (const std::size_t at = document.body.find(homeMark); at != std::string::npos) {
        document.body.replace(at, homeMark.size(), home_.path());
    }
    server_.serve(settingsTarget, document);
    // Names are already escaped, as the server compares targets in the form in which they are
    // sent.
    for (const auto& [name, reply] : test.files) server_.serve("/zd/files/" + name, reply);
}

// Call it once for a launch: taking the requests empties the server's list.
void PromoSite::expectOnlyTheRightTraces() {
    std::vector<std::string> requests;
    // With a certificate that it refuses, the client should break off before it sends any request.
    if (test_.certificate == Certificate::Valid) requests.emplace_back(settingsTarget);
    for (const auto& file : test_.files) requests.push_back("/zd/files/" + file.first);
    // Downloads may come in any order, but a target asked for twice fails, since elements are
    // matched one to one.
    EXPECT_THAT(server_.takeRequests(), testing::UnorderedElementsAreArray(requests));

    // A download that fails still leaves the kit's list behind: `FileNotFound` expects these three
    // files and `zandrelFiles.txt`, four in all.
    std::set<std::string> expected = {"bait.png", "documents/bait.png", "documents/zandrelSettings.txt"};
    for (const std::string& name : test_.stored) expected.insert("documents/" + name);
    if (!test_.files.empty()) expected.insert("documents/zandrelFiles.txt");  // What the kit downloads.
    std::set<std::string> found = home_.list();
    found.erase("documents/savedData.txt");  // The game's own; that it was not downloaded is checked above.
    // Whole sets are compared, so a stray file fails just as a missing one does.
    EXPECT_EQ(found, expected);
}

}  // namespace plumora
