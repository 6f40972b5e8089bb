#include "app/options.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/system/platform_names.h"
#include "shell/known_devices.h"

namespace plumora {
namespace {

using testing::HasSubstr;
using testing::Not;

// What one call of the program entry left behind. The two streams are kept apart because help is
// expected on standard output and refusals on standard error.
struct Outcome {
    int status = 0;
    // Set by the callback that takes the game's place, so it tells whether parsing got as far as a
    // start.
    bool started = false;
    std::string output;
    std::string errors;
};

// Takes the arguments by value because it puts the program's name in front and hands out pointers
// to their characters.
Outcome run(std::vector<std::string> arguments, HostKind host = HostKind::Window) {
    // Takes the place of argv[0], and must go in before the pointers are collected: inserting
    // later would move the strings and could leave the pointers dangling.
    arguments.insert(arguments.begin(), "plumora");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    Outcome outcome;
    // Each capture must be fetched again before the next one of the same stream begins, since
    // GoogleTest allows one at a time. Both are therefore opened and closed within this function.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = runProgram(static_cast<int>(argv.size()), argv.data(), host,
                                [&outcome](const Options&) { outcome.started = true; });
    outcome.output = testing::internal::GetCapturedStdout();
    outcome.errors = testing::internal::GetCapturedStderr();
    return outcome;
}

// Each case pairs the arguments with the exact message that follows "plumora: ". They cover
// unknown names with and without a near match, stray words, missing values, and values of the
// wrong form or out of range.
TEST(Options, ABadOneIsNamedInOneLineThatSaysWhatWouldDoAndEndsWithStatus2) {
    const std::string stores = R"("Google Play", Amazon, "Amazon FTV", Samsung, Ouya, Mac or Chrome)";
    const std::string platforms = R"(Linux, Android, iOS, "iPhone OS", Windows, Win, macOS or "Mac OS X")";
    const std::string models =
        R"(Desktop, "Nexus Player", "Apple TV" or a name that begins with AFT, such as AFTM)";
    // Shared by the four malformed sizes: one number alone, a width of 0, three numbers, and a
    // width of 99999999999, which is too large for a 32-bit integer.
    const std::string size = "--size: expected WIDTHxHEIGHT, each from 16 to 8192";
    // Shared by the refused hosts: a scheme, a path, a user name, a port one above 65535, a port
    // without a host, and a bracket left open.
    const std::string promoHost = "--promo-host: expected HOST or HOST:PORT";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--colour", "red"}, "--colour is not an option (--help lists them)"},
        {{"--fulscreen"}, "--fulscreen is not an option; did you mean --fullscreen?"},
        {{"--edtion=free"}, "--edtion is not an option; did you mean --edition?"},
        {{"-x"}, "-x is not an option (--help lists them)"},
        {{"--epoch", "5"}, "--epoch is not an option (--help lists them)"},
        {{"stray"}, "The following argument was not expected: stray"},
        {{"two", "strays"}, "The following arguments were not expected: two strays"},
        {{"--store", "Steam"}, "--store: expected " + stores},
        {{"--platform", "Amiga"}, "--platform: expected " + platforms},
        {{"--model", "Tablet"}, "--model: expected " + models},
        {{"--model", "aftm"}, "--model: expected " + models},
        {{"--edition", "gold"}, "--edition: expected free, free-time, full, school or multiplication"},
        {{"--size"}, "--size: 1 required WxH missing"},
        {{"--size", "1024"}, size},
        {{"--size", "0x768"}, size},
        {{"--size", "1024x768x2"}, size},
        {{"--size", "99999999999x768"}, size},
        {{"--promo-host", "https://example.org"}, promoHost},
        {{"--promo-host", "example.org/path"}, promoHost},
        {{"--promo-host", "user@example.org"}, promoHost},
        {{"--promo-host", "example.org:65536"}, promoHost},
        {{"--promo-host", ":443"}, promoHost},
        {{"--promo-host", "[::1"}, promoHost},
        {{"--ca-file", "/no/such/file"}, "--ca-file: there is no file /no/such/file"},
        {{"--ca-file", "two\nlines"}, "--ca-file: there is no file two lines"},
        {{"--renderer", "opengl"}, "--renderer: expected auto, software or accelerated"},
        {{"--documents", ""}, "--documents: expected a folder"},
    };
    for (const auto& [arguments, says] : cases) {
        // Names the arguments in a failure, as all the cases share the same expectations.
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_FALSE(outcome.started);
        // Compares the whole of standard error, so an extra line fails too. The file name with a
        // line break in it shows this: the break must come out as a space for the message to stay
        // on one line.
        EXPECT_EQ(outcome.errors, "plumora: " + says + '\n');
    }
}

TEST(Options, TheDrivingProgramHasAClockInPlaceOfFullScreen) {
    // The lowest epoch that is allowed. parseOptions takes the arguments without a program name,
    // unlike runProgram.
    EXPECT_EQ(parseOptions({"--epoch", "0"}, HostKind::Headless).epoch, 0);
    EXPECT_EQ(run({"--fullscreen"}, HostKind::Headless).status, 2);
    // One below the range, one above it, and a word that is no number.
    for (const char* epoch : {"-1", "253402300800", "soon"}) {
        // run() passes "plumora" as the program's name for either host, so the prefix
        // "plumora-drive" has to come from the host kind.
        EXPECT_EQ(run({"--epoch", epoch}, HostKind::Headless).errors,
                  "plumora-drive: --epoch: expected SECONDS from 0 to 253402300799\n");
    }
}

// The stores and platforms are read from the game's own tables, so an entry added there is tested
// here without further work.
TEST(Options, EveryDeviceThatTheGameTellsApartCanBeNamed) {
    for (const auto& [store, kind] : storeNames) {
        EXPECT_EQ(parseOptions({"--store", std::string{store}}, HostKind::Window).version.appStore, store);
    }
    for (const auto& [platform, system] : platformNames) {
        EXPECT_EQ(
            parseOptions({"--platform", std::string{platform}}, HostKind::Window).platform.device.system(),
            system);
    }
    // The models are listed by hand. AFTM and AFTB both stand for the rule that any name beginning
    // with AFT will do.
    for (const char* model : {"Desktop", "Nexus Player", "Apple TV", "AFTM", "AFTB"}) {
        EXPECT_EQ(parseOptions({"--model", model}, HostKind::Window).platform.device.model, model);
    }
}

TEST(Options, ABuildOrADeviceThatTheGameDoesNotTellApartKeepsItsNameTillTheCommandLineNamesAnother) {
    // None of these three names would be accepted as an argument. Coming from the origin they must
    // pass through unchanged, since the checks apply to what the user types.
    const Origin elsewhere{.store = "Elsewhere", .platformName = "Amiga", .model = "Tablet"};
    const Options own = parseOptions({}, HostKind::Window, elsewhere);
    EXPECT_EQ(std::tie(own.version.appStore, own.platform.device.platformName, own.platform.device.model),
              std::tie("Elsewhere", "Amiga", "Tablet"));
    // The same origin again, now with all three options given, each of which must replace the
    // origin's name.
    const Options named = parseOptions({"--store", "Ouya", "--platform", "Android", "--model", "AFTM"},
                                       HostKind::Window, elsewhere);
    EXPECT_EQ(
        std::tie(named.version.appStore, named.platform.device.platformName, named.platform.device.model),
        std::tie("Ouya", "Android", "AFTM"));
}

// Help counts as success, with status 0, yet it must not go on to start the game.
TEST(Options, HelpNamesWhatEachTakesAndEndsWithTheKeysWithoutStartingTheGame) {
    const Outcome outcome = run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_FALSE(outcome.started);
    // Samples of the option names, their placeholders, default values in brackets and the list of
    // keys, instead of the full text, so that rewording elsewhere does not break the test.
    for (const char* line :
         {"--size WxH", "(1024x768)", "--fullscreen", "--store NAME", R"("Amazon FTV")", "--platform NAME",
          "(Linux)", "--promo-host HOST[:PORT]", "--ca-file FILE", "--documents DIR", "Esc goes back"}) {
        EXPECT_THAT(outcome.output, HasSubstr(line));
    }
    // No option may show the bare placeholder TEXT; each is to say what it takes, such as NAME,
    // FILE or DIR.
    EXPECT_THAT(outcome.output, Not(HasSubstr("TEXT")));
    EXPECT_THAT(outcome.output, testing::EndsWith(".\nMore in README.md, beside the game's source.\n"));
}

TEST(Options, APromotionHostIsANameOrAnAddressWithOrWithoutAPort) {
    // An IPv6 address stands in square brackets, which keep its colons apart from the one before
    // the port. The port stays part of the stored text.
    for (const char* host : {"", "promo.example.org", "127.0.0.1:8443", "[::1]", "[::1]:8443"}) {
        EXPECT_EQ(parseOptions({"--promo-host", host}, HostKind::Window).settings.promoHost, host);
    }
}

TEST(Options, TheRendererIsChosenByName) {
    // Only the first element spells out std::pair; the list takes its type from that one, and the
    // others are converted to it.
    for (const auto& [name, path] : {std::pair{"auto", RenderPath::Auto},
                                     {"software", RenderPath::Software},
                                     {"accelerated", RenderPath::Accelerated}}) {
        EXPECT_EQ(parseOptions({"--renderer", name}, HostKind::Window).platform.renderPath, path);
    }
    // Without the option the choice is the same as with "auto".
    EXPECT_EQ(parseOptions({}, HostKind::Window).platform.renderPath, RenderPath::Auto);
}

}  // namespace
}  // namespace plumora
