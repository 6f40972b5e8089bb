#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plumora {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status = 0;
    bool started = false;
    std::string output;
    std::string errors;
};

Outcome run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "plumora");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    Outcome outcome;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = runProgram(static_cast<int>(argv.size()), argv.data(), HostKind::Window,
                                [&outcome](const Options&) { outcome.started = true; });
    outcome.output = testing::internal::GetCapturedStdout();
    outcome.errors = testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(Options, ABadOneIsNamedInOneLineAndEndsWithStatus2) {
    for (const auto& arguments : std::initializer_list<std::vector<std::string>>{
             {"--colour"},
             {"stray"},
             {"--epoch", "5"},
             {"--size"},
             {"--size", "1024"},
             {"--size", "0x768"},
             {"--size", "1024x768x2"},
             {"--size", "99999999999x768"},
             {"--edition", "gold"},
             {"--promo-host", "https://example.org"},
             {"--promo-host", "example.org/path"},
             {"--promo-host", "user@example.org"},
             {"--promo-host", "example.org:65536"},
             {"--promo-host", ":443"},
             {"--promo-host", "[::1"},
             {"--ca-file", "/no/such/file"},
             {"--ca-file", "two\nlines"},
             {"--renderer", "opengl"},
         }) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_FALSE(outcome.started);
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("plumora: [^\n]+\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(arguments[0]));
    }
}

TEST(Options, HelpEndsWellWithoutStartingTheGame) {
    const Outcome outcome = run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_FALSE(outcome.started);
    EXPECT_THAT(outcome.output, HasSubstr("--fullscreen"));
}

TEST(Options, APromotionHostIsANameOrAnAddressWithOrWithoutAPort) {
    for (const char* host : {"", "promo.example.org", "127.0.0.1:8443", "[::1]", "[::1]:8443"}) {
        EXPECT_EQ(parseOptions({"--promo-host", host}, HostKind::Window).settings.promoHost, host);
    }
}

TEST(Options, TheRendererIsChosenByName) {
    for (const auto& [name, path] : {std::pair{"auto", RenderPath::Auto},
                                     {"software", RenderPath::Software},
                                     {"accelerated", RenderPath::Accelerated}}) {
        EXPECT_EQ(parseOptions({"--renderer", name}, HostKind::Window).platform.renderPath, path);
    }
    EXPECT_EQ(parseOptions({}, HostKind::Window).platform.renderPath, RenderPath::Auto);
}

}  // namespace
}  // namespace plumora
