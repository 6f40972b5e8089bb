/*
 * Runs the kit against a scripted TLS server and two temporary folders, one for bundled resources
 * and one for documents. Each test prepares these, calls `launch`, and judges the outcome by the
 * returned `moreURL`, the callback times, the log, the requests or the documents left behind.
 * Folders and server last for the whole test while host and kit are made anew, so a second
 * `launch` acts as the same installation starting again.
 */
#include "parents/zandrel/zandrel.h"

#include <filesystem>
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/host/headless_host.h"
#include "support/temp_folder.h"
#include "support/tls_server.h"

namespace plumora {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Duration minTime = 1100ms;
constexpr const char* cacheName = "zandrelSettings.txt";

/// A document that is told from others by its `moreURL`.
std::string document(const std::string& origin) {
    // The group starts at -1. A launch that keeps these settings replaces it in the cache with a
    // drawn number of zero or more, which lets a test tell an old draw from a new one.
    json entry = R"({"testGroups": {"a": -1}, "files": []})"_json;
    entry["links"]["moreURL"] = origin;
    return json{{"Mac", entry}, {"Ouya", "carried along"}}.dump();
}

struct ZandrelTest : testing::Test {
    TempFolder resources;
    TempFolder documents;
    TlsServer server;
    std::int64_t launches = 0;

    std::vector<Duration> callbacks;
    std::vector<LoggedEvent> log;

    /// Runs the kit to its end, and tells where its settings came from.
    std::string launch(const std::string& key, const std::string& hostName, Duration least = minTime) {
        // The host is new, so its timeline starts again and callback times count from this launch.
        HeadlessHost host{{.content = {.size = {512, 384}, .widestPicture = 850},
                           .resources = resources.path(),
                           .documents = documents.path(),
                           .caFile = server.caFile()},
                          ++launches};
        Zandrel zandrel{host.platform(), "Mac", hostName};
        callbacks.clear();
        zandrel.init(
            key, [&] { callbacks.push_back(host.platform().timeline.now()); }, least);
        // Only the first `init` may count; the callback of this one fails the test if it ever
        // runs.
        zandrel.init("again", [] { ADD_FAILURE() << "a second init was heard"; });
        // Waits well past the time-out, so that a late or second callback would be recorded too.
        host.wait(2 * promoSyncTimeout);
        log = host.takeLog();
        return zandrel.settings().links.moreURL;
    }

    json cache() const { return json::parse(documents.read(cacheName)); }
    double testGroup() const { return cache().at("Mac").at("testGroups").at("a"); }
};

TEST_F(ZandrelTest, WithoutAKeyOrAHostItAsksNobodyAndCallsBackAtTheMinimumTime) {
    resources.write("zandrelDefaults.txt", document("defaults"));
    struct Case {
        std::string key;
        std::string host;
        bool warns;
    };
    // The key "none" turns the server off without a word, while an empty key does the same with
    // one warning. In the third row the key is usable but there is no host to ask.
    const std::vector<Case> cases = {
        {"none", server.host(), false}, {"", server.host(), true}, {"key", "", false}};

    for (const auto& [key, host, warns] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(launch(key, host), "defaults");
        EXPECT_THAT(callbacks, ElementsAre(minTime));
        EXPECT_EQ(std::ranges::count(log, "No Key Set for Zandrel!",
                                     [](auto& event) { return event.entry.subject; }),
                  warns);
    }
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(ZandrelTest, TheServerHoldsOverTheCacheAndTheCacheOverTheDefaults) {
    resources.write("zandrelDefaults.txt", document("defaults"));
    // Nothing is served yet, so the defaults are used and written to the cache with their draw.
    EXPECT_EQ(launch("a/b", server.host()), "defaults");
    const double firstDraw = testGroup();
    EXPECT_GE(firstDraw, 0);

    resources.write("zandrelDefaults.txt", document("newer defaults"));
    // The cache from the first launch hides the newer defaults, and the group is not drawn again.
    EXPECT_EQ(launch("a/b", server.host()), "defaults");
    EXPECT_EQ(testGroup(), firstDraw);

    server.serve("/zd/settings/a%2Fb.js", {document("server")});
    EXPECT_EQ(launch("a/b", server.host()), "server");
    // The server's document carries -1 again, so taking it over means a fresh draw.
    EXPECT_NE(testGroup(), firstDraw);
    EXPECT_EQ(cache().at("Ouya"), "carried along");

    // An error status must not count as settings: "server" now comes from the cache that the
    // launch before wrote.
    server.serve("/zd/settings/a%2Fb.js", {"busy", 503});
    EXPECT_EQ(launch("a/b", server.host()), "server");
}

TEST_F(ZandrelTest, AnAnswerAfterTheMinimumTimeCallsBackAtOnceAndOnlyOnce) {
    server.serve("/zd/settings/key.js", {document("server")});
    // With a minimum of 0ms the answer is what the callback waits for, so it comes later than 0ms
    // but before the time-out.
    EXPECT_EQ(launch("key", server.host(), 0ms), "server");
    EXPECT_THAT(callbacks, ElementsAre(testing::AllOf(testing::Gt(0ms), testing::Lt(promoSyncTimeout))));
}

TEST_F(ZandrelTest, ANameThatSomethingElseHoldsIsNeitherClaimedNorAskedFor) {
    server.serve("/zd/settings/key.js", {R"({"Mac": {"files": [{"fileName": "taken"}]}})"});
    // The file could be fetched, so a missing request shows that the kit did not ask, rather than
    // that the server had nothing.
    server.serve("/zd/files/taken", {"content"});
    const std::vector<std::function<void()>> takers = {
        [&] { documents.write("taken/by a folder", ""); },
        [&] { std::filesystem::create_symlink("nowhere", documents.path() / "taken"); },
    };
    for (const auto& take : takers) {
        documents.clear();
        take();
        launch("key", server.host());
        EXPECT_THAT(callbacks, ElementsAre(minTime)) << "the visit is given up at once";
        EXPECT_THAT(server.takeRequests(), ElementsAre("/zd/settings/key.js"));
        EXPECT_FALSE(documents.list().contains("zandrelFiles.txt"));
        // The second taker is a link to nothing, for which a plain `exists` would follow the link
        // and answer false. `symlink_status` looks at the link itself.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(documents.path() / "taken")));
    }
}

TEST_F(ZandrelTest, AFailedDownloadLeavesItsNameFreeForOthers) {
    // The file is listed but not served, so its download fails and the kit must not go on
    // regarding the name as its own.
    server.serve("/zd/settings/key.js", {R"({"Mac": {"files": [{"fileName": "later"}]}})"});
    launch("key", server.host());
    documents.write("later", "put there by someone else");
    // A document that no longer lists a file makes the kit remove it, but only if the kit had put
    // it there.
    server.serve("/zd/settings/key.js", {R"({"Mac": {"files": []}})"});
    launch("key", server.host());
    EXPECT_EQ(documents.read("later"), "put there by someone else");
}

TEST_F(ZandrelTest, NewFilesAtEveryVisitStayUnderTheLimitAndOnlyTheKitsOwnFilesAreRemoved) {
    const std::string largest(maxPromoFileBytes, 'x');
    documents.write("savedData.txt", "{}");
    documents.write("mine", "not the kit's");
    for (const char visit : {'1', '2', '3'}) {
        SCOPED_TRACE(visit);
        // Both names are taken before the first visit. They come first in the list, so the kit has
        // to pass over them and still fetch the rest.
        json files = json::array({{{"fileName", "mine"}}, {{"fileName", "savedData.txt"}}});
        for (const char file : {'a', 'b', 'c', 'd', 'e', 'f'}) {
            const std::string name = {visit, file};
            files.push_back({{"fileName", name}});
            server.serve("/zd/files/" + name, {largest});
        }
        server.serve("/zd/settings/key.js", {json{{"Mac", {{"files", files}}}}.dump()});
        launch("key", server.host());

        std::uintmax_t downloaded = 0;
        for (const std::string& name : documents.list()) {
            // Downloads have two-character names such as "1a"; this skips the kit's own records
            // and the two files that were there before.
            if (name.size() != 2) continue;
            EXPECT_EQ(name[0], visit) << "the document no longer lists " << name;
            downloaded += std::filesystem::file_size(documents.path() / name);
        }
        // Six files of the largest size are listed and four fill the total exactly. Reaching it
        // again at the second and third visit requires the previous visit's files to be gone
        // first.
        EXPECT_EQ(downloaded, maxPromoTotalBytes);
    }
    EXPECT_EQ(documents.read("savedData.txt"), "{}");
    EXPECT_EQ(documents.read("mine"), "not the kit's");
}

TEST_F(ZandrelTest, EachFileAndAllFilesTogetherMayFillTheirLimitsToTheByte) {
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    constexpr std::size_t most = maxPromoFileBytes;
    // The rows below count on this ratio: four of the largest files use up the total.
    static_assert(maxPromoTotalBytes == 4 * most);
    struct Case {
        std::vector<std::size_t> sizes;  ///< Of the files listed, in order.
        std::size_t stored;              ///< How many of them, from the first.
    };
    // With 4 MiB a file and 16 MiB in all, three full files leave 4 MiB. So 3 MiB and 1 MiB still
    // fit, and one byte more costs the last file its place.
    const std::vector<Case> cases = {
        {{most}, 1},
        {{most + 1}, 0},
        {{most, most, most, 3 * mebibyte, mebibyte}, 5},
        {{most, most, most, 3 * mebibyte, mebibyte + 1}, 4},
        {{most, most, most, most, 1}, 4},
    };
    for (const auto& [sizes, stored] : cases) {
        SCOPED_TRACE(testing::PrintToString(sizes));
        // Names repeat from row to row, so files kept from the row before would be mistaken for
        // this row's downloads.
        documents.clear();
        json files = json::array();
        std::set<std::string> expected;
        for (std::size_t index = 0; index < sizes.size(); ++index) {
            const std::string name = "file" + std::to_string(index);
            files.push_back({{"fileName", name}});
            server.serve("/zd/files/" + name, {std::string(sizes[index], 'x')});
            if (index < stored) expected.insert(name);
        }
        server.serve("/zd/settings/key.js", {json{{"Mac", {{"files", files}}}}.dump()});
        launch("key", server.host());
        std::set<std::string> found = documents.list();
        // Leaves out what the kit writes for itself, such as its cache.
        std::erase_if(found, [](const std::string& name) { return !name.starts_with("file"); });
        EXPECT_EQ(found, expected);
    }
}

TEST_F(ZandrelTest, MissingOrDamagedFallbacksLeaveTheSettingsEmpty) {
    EXPECT_EQ(launch("none", ""), "");

    resources.write("zandrelDefaults.txt", "{");
    EXPECT_EQ(launch("none", ""), "");
    // Defaults that cannot be parsed must not be saved as a cache either.
    EXPECT_THAT(documents.list(), IsEmpty());

    // Now cache and defaults are both damaged, and the callback must still come at the minimum
    // time.
    documents.write(cacheName, "{");
    EXPECT_EQ(launch("none", ""), "");
    EXPECT_THAT(callbacks, ElementsAre(minTime));
}

}  // namespace
}  // namespace plumora
