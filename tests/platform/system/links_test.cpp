/*
 * Hands a list of links to refuse and a list to accept to Links, and compares what came out at its
 * two ends, the opener it was given and the journal. Both record in the order of the calls, so one
 * comparison with the accepted links shows that those went through unchanged and that the others
 * were neither opened nor logged.
 */
#include "platform/system/links.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/time/scope.h"

namespace plumora {
namespace {

using namespace std::string_literals;

TEST(Links, OnlyTheWebAndTheStoresAreOpenedAndLogged) {
    const std::vector<std::string> safe = {"https://example.org/a?b=c&d=$(e)", "HTTP://example.org",
                                           "market://details?id=org.example", "amzn://apps/android?p=x"};
    const std::vector<std::string> unsafe = {"",
                                             "https://",
                                             "file:///etc/passwd",
                                             "/usr/bin/xterm",
                                             "--help",
                                             "example.org",
                                             "javascript://%0Aalert(1)",
                                             "httpsx://example.org",
                                             "./https://example.org",
                                             " https://example.org",
                                             "https://example.org --flag",
                                             "https://example.org\nfile:///",
                                             "https://example.org\0"s};

    std::vector<std::string> opened;
    std::vector<std::string> logged;
    Journal journal;
    Timeline timeline;
    // Declared after the journal and the lists, so the listening ends before they are destroyed.
    Scope scope{timeline};
    scope.listen(journal, [&](const JournalEntry& entry) { logged.push_back(entry.subject); });
    Links links{[&](const std::string& url) { opened.push_back(url); }, journal};

    // The refused links go first: one that got through would stand at the front.
    for (const std::string& url : unsafe) links.open(url);
    for (const std::string& url : safe) links.open(url);
    EXPECT_EQ(opened, safe);
    EXPECT_EQ(logged, safe);
}

}  // namespace
}  // namespace plumora
