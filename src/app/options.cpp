#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/build_config.h"
#include "shell/metrics.h"

namespace plumora {
namespace {

constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

constexpr int shortestSide = 16;
constexpr int longestSide = 8192;
constexpr std::int64_t latestEpoch = 253'402'300'799;  ///< The end of the year 9999.
constexpr double televisionSafeInset = 0.05;

const char* programName(HostKind host) {
    return host == HostKind::Window ? "plumora" : "plumora-drive";
}

/// A message may quote an argument, and an argument may hold anything.
std::string oneLine(std::string message) {
    std::ranges::replace(message, '\n', ' ');
    return message;
}

std::optional<int> readNumber(std::string_view text, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc{} && end == text.data() + text.size();
    return isWhole && number >= low && number <= high ? std::optional{number} : std::nullopt;
}

PixelSize readSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = readNumber(text.substr(0, cross), shortestSide, longestSide);
    const auto height = cross == std::string_view::npos
                            ? std::nullopt
                            : readNumber(text.substr(cross + 1), shortestSide, longestSide);
    if (!width || !height) {
        throw EarlyExit{"--size: expected WIDTHxHEIGHT, each from " + std::to_string(shortestSide) + " to " +
                            std::to_string(longestSide),
                        usageStatus};
    }
    return {*width, *height};
}

std::string bundleIDOf(std::string_view name) {
    std::string known;
    for (const Edition& edition : editions) {
        if (edition.name == name) return std::string{edition.bundleID};
        known.append(known.empty() ? "" : ", ").append(edition.name);
    }
    throw EarlyExit{"--edition: expected one of " + known, usageStatus};
}

RenderPath renderPathOf(std::string_view name) {
    if (name == "auto") return RenderPath::Auto;
    if (name == "software") return RenderPath::Software;
    if (name == "accelerated") return RenderPath::Accelerated;
    throw EarlyExit{"--renderer: expected auto, software or accelerated", usageStatus};
}

/// Anything else in it could turn the rest of the URL into something it is not.
void checkPromoHost(std::string_view text) {
    constexpr std::string_view hostCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
    constexpr std::string_view addressCharacters = "abcdefABCDEF0123456789:.";
    const bool isBracketed = text.starts_with('[');
    std::size_t end =
        isBracketed ? text.find_first_not_of(addressCharacters, 1) : text.find_first_not_of(hostCharacters);
    if (isBracketed) end = end != std::string_view::npos && text[end] == ']' ? end + 1 : 0;
    if (end >= text.size() || (end > 0 && text[end] == ':' && readNumber(text.substr(end + 1), 1, 65535)))
        return;
    throw EarlyExit{"--promo-host: expected HOST or HOST:PORT", usageStatus};
}

ContentConfig contentFor(const Variant& variant) {
    return {.size = {screenW, screenH},
            .fitAboveAspect = 1.5,
            .widestPicture = wideW,
            .suffixes = {{"@2x", 1.5}, {"@4x", 3}},
            .safeInset = variant.isTelevision() ? televisionSafeInset : 0};
}

/// The options that are read as text first.
struct Words {
    std::string size = "1024x768";
    std::string edition = buildConfig::edition;
    std::string documents;
    std::string caFile;
    std::string renderer = "auto";
};

void declareOptions(CLI::App& parser, Options& options, Words& words, HostKind host) {
    Device& device = options.platform.device;
    parser.option_defaults()->always_capture_default()->take_last();
    parser.set_version_flag("--version", buildConfig::version);
    parser.add_option("--size", words.size, "The screen, in pixels")->type_name("WxH");
    parser.add_option("--platform", device.platformName,
                      "The platform to stand in for: Android, iOS, Windows, macOS ...");
    parser.add_option("--model", device.model, "The device's model name, such as AFTM or \"Apple TV\"");
    parser.add_option("--store", options.version.appStore,
                      "The store that the build is for, such as \"Amazon FTV\"");
    parser.add_option("--edition", words.edition, "free, free-time, full, school or multiplication");
    parser.add_flag("--simulator", device.simulator, "Let keyboard keys stand in for a controller's");
    parser.add_flag("--muted", device.muted, "Turn the device's mute switch on");
    parser.add_option("--documents", words.documents, "Where the settings are kept")->type_name("DIR");
    parser.add_option("--promo-host", options.settings.promoHost, "The promotion server")
        ->type_name("HOST[:PORT]");
    parser.add_option("--ca-file", words.caFile, "The certificates to trust")->check(CLI::ExistingFile);
    if (host == HostKind::Window) {
        parser.add_flag("--fullscreen", options.platform.fullscreen, "Fill the screen");
        parser.add_option("--renderer", words.renderer,
                          "How to draw: auto, software, or accelerated by the graphics driver");
    } else {
        parser.add_option("--epoch", options.epoch, "The wall clock at the start, in seconds")
            ->check(CLI::Range(std::int64_t{0}, latestEpoch));
    }
}

void readArguments(std::vector<std::string> arguments, Options& options, Words& words, HostKind host) {
    CLI::App parser{"Multiplication and division with cards.", programName(host)};
    declareOptions(parser, options, words, host);
    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        throw EarlyExit{parser.help(), 0};
    } catch (const CLI::ParseError& error) {
        throw EarlyExit{error.what(), error.get_exit_code() == 0 ? 0 : usageStatus};
    }
}

std::filesystem::path resourceFolder() {
    const auto folder = findResourceFolder();
    if (!folder) throw EarlyExit{"the folder with the game's pictures and sounds is missing", failureStatus};
    return *folder;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments, HostKind host) {
    Options options{.platform = {.title = buildConfig::displayName},
                    .version = {buildConfig::appStore, buildConfig::rateURL, buildConfig::zandrelID},
                    .settings = {.promoHost = buildConfig::promoHost}};
    Words words;
    readArguments(arguments, options, words, host);
    checkPromoHost(options.settings.promoHost);
    options.version.bundleID = bundleIDOf(words.edition);

    PlatformConfig& platform = options.platform;
    platform.size = readSize(words.size);
    platform.renderPath = renderPathOf(words.renderer);
    platform.content = contentFor({options.version, platform.device});
    platform.documents =
        words.documents.empty() ? defaultDocumentsFolder() : std::filesystem::path{words.documents};
    platform.caFile = words.caFile;
    platform.resources = resourceFolder();
    return options;
}

int runProgram(int argc, char** argv, HostKind host, const std::function<void(const Options&)>& body) {
    try {
        body(parseOptions({argv + std::min(argc, 1), argv + argc}, host));
        return 0;
    } catch (const std::exception& error) {
        const auto* early = dynamic_cast<const EarlyExit*>(&error);
        if (early && early->status == 0) {
            std::cout << error.what() << '\n';
        } else {
            std::cerr << programName(host) << ": " << oneLine(error.what()) << '\n';
        }
        return early ? early->status : failureStatus;
    }
}

}  // namespace plumora
