/*
 * Turns a command line into a checked Options record and gives both programs their error handling.
 * Values start from the build, are replaced by what the device reports, and then by the arguments.
 * CLI11 writes some options straight into the record and others into Words as text, which is
 * checked and converted afterwards. A problem found on the way is thrown as EarlyExit, and
 * runProgram turns it into output and an exit status.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <iostream>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/build_config.h"
#include "platform/system/platform_names.h"
#include "shell/known_devices.h"
#include "shell/metrics.h"

namespace plumora {
namespace {

// Status 1 is for a run that failed and 2 for a command line that was refused. Help and version
// end with 0.
constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

constexpr std::string_view defaultSize = "1024x768";
constexpr int shortestSide = 16;
constexpr int longestSide = 8192;
constexpr std::int64_t latestEpoch = 253'402'300'799;  ///< The end of the year 9999.
constexpr double televisionSafeInset = 0.05;
constexpr std::string_view keysHelp =
    "Keys, with --store \"Amazon FTV\" or Ouya: the arrows move, Enter or Space chooses, Esc goes back,\n"
    "M goes home, P plays again.\n";
/// An unknown option this close to a known one is taken for a slip of the finger.
constexpr std::size_t mostTypos = 2;

const char* programName(HostKind host) {
    return host == HostKind::Window ? "plumora" : "plumora-drive";
}

/// A message may quote an argument, and an argument may hold anything.
std::string oneLine(std::string message) {
    std::ranges::replace(message, '\n', ' ');
    return message;
}

/// Each line under the program's name: a failure may add a line of detail for those who look into it.
void complain(std::string_view program, std::string_view message) {
    // The comparison is <= so that an empty message still prints one line with the program's name.
    // For "a\nb" the loop prints "a" from 0 to 1, goes on at 2, prints "b" and stops at 4.
    for (std::size_t start = 0; start <= message.size();) {
        // find gives npos on the last line, and min turns that into the end of the message.
        const std::size_t end = std::min(message.find('\n', start), message.size());
        std::cerr << program << ": " << message.substr(start, end - start) << '\n';
        start = end + 1;
    }
}

std::string quoted(std::string_view name) {
    const bool hasSpace = name.find(' ') != std::string_view::npos;
    return hasSpace ? '"' + std::string{name} + '"' : std::string{name};
}

/// "a, b or c", with the names that hold a space in quotes.
std::string listed(const std::vector<std::string_view>& names, std::string_view last = "") {
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool isLast = last.empty() && index + 1 == names.size();
        if (index > 0) text += isLast ? " or " : ", ";
        text += quoted(names[index]);
    }
    return last.empty() ? text : text + " or " + std::string{last};
}

// std::invoke lets `name` be a function or a pointer to a member, as the calls below use both. The
// views point into the table, which must outlive the result.
template <typename Table, typename Name>
std::vector<std::string_view> namesIn(const Table& table, Name name) {
    std::vector<std::string_view> names;
    names.reserve(table.size());
    for (const auto& entry : table) names.emplace_back(std::invoke(name, entry));
    return names;
}

const auto first = [](const auto& entry) { return entry.first; };
const std::vector<std::string_view> storeChoices = namesIn(storeNames, first);
const std::vector<std::string_view> platformChoices = namesIn(platformNames, first);
const std::vector<std::string_view> editionChoices = namesIn(editions, &Edition::name);
const std::string modelChoices = listed({Device{}.model, remoteModel, controllerModel},
                                        "a name that begins with " + std::string{remoteModelPrefix} +
                                            ", such as " + std::string{remoteModelPrefix} + "M");

// The match is exact, including upper and lower case. The message lists the choices in the form
// that the shell needs, with quotes around names that hold a space.
void checkChoice(std::string_view option, std::string_view value,
                 const std::vector<std::string_view>& choices) {
    if (std::ranges::find(choices, value) == choices.end())
        throw EarlyExit{std::string{option} + ": expected " + listed(choices), usageStatus};
}

void checkModel(std::string_view model) {
    const bool isKnown = model == Device{}.model || model == remoteModel || model == controllerModel ||
                         model.starts_with(remoteModelPrefix);
    if (!isKnown) throw EarlyExit{"--model: expected " + modelChoices, usageStatus};
}

// The number type comes from the limits, so both must have the same type. Both limits are allowed
// values. Text that is empty, too large for the type, or that starts with a space or a plus sign
// gives nullopt.
template <typename Number>
std::optional<Number> readNumber(std::string_view text, Number low, Number high) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character it can't use, so "12ab" would pass as 12
    // without the check on `end`.
    const bool isWhole = error == std::errc{} && end == text.data() + text.size();
    return isWhole && number >= low && number <= high ? std::optional{number} : std::nullopt;
}

// "1024x768" splits at index 4 into 1024 and 768. In "800x600x2" the height would be "600x2",
// which readNumber refuses, as it does a missing side.
PixelSize readSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = readNumber(text.substr(0, cross), shortestSide, longestSide);
    // Without an x, cross + 1 would wrap round to 0 and "800" would be read a second time as the
    // height.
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

std::int64_t readEpoch(std::string_view text) {
    // The zero is spelled as std::int64_t to match latestEpoch, or the template could not settle
    // on one type.
    const auto epoch = readNumber(text, std::int64_t{0}, latestEpoch);
    if (!epoch)
        throw EarlyExit{"--epoch: expected SECONDS from 0 to " + std::to_string(latestEpoch), usageStatus};
    return *epoch;
}

// The check comes first and throws for an unknown name, so the search below finds an entry and can
// be dereferenced.
std::string bundleIDOf(std::string_view name) {
    checkChoice("--edition", name, editionChoices);
    return std::string{std::ranges::find(editions, name, &Edition::name)->bundleID};
}

void checkCaFile(const std::string& path) {
    std::error_code error;
    // An empty path means that none was given. The overload with an error code makes a path that
    // can't be examined count as no file, where the other would throw a filesystem error and end
    // with status 1.
    if (!path.empty() && !std::filesystem::is_regular_file(path, error))
        throw EarlyExit{"--ca-file: there is no file " + path, usageStatus};
}

// The headless program has no --renderer option, so its word stays "auto" and passes here.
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
    // `end` is the first character that can't belong to the host. It is npos when the whole text
    // fits, which also lets an empty host through.
    std::size_t end =
        isBracketed ? text.find_first_not_of(addressCharacters, 1) : text.find_first_not_of(hostCharacters);
    // A bracketed host must be closed: `end` moves past the bracket, or becomes 0, which the next
    // test refuses. "[a:b]:80" has its bracket at 4, so `end` becomes 5, the colon before the
    // port.
    if (isBracketed) end = end != std::string_view::npos && text[end] == ']' ? end + 1 : 0;
    // Either nothing follows the host, or a colon and a port from 1 to 65535. "host:8080" stops at
    // 4 and reads 8080; "host/a" stops at the slash and is refused. A text that starts with a
    // colon has no host and fails on end > 0.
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
    std::string size{defaultSize};
    std::string edition = buildConfig::edition;
    // The default number is kept as text so that the help can show it and readEpoch can read it
    // like a given one. The window program, which lacks the option, uses it as it stands.
    std::string epoch = std::to_string(Options{}.epoch);
    std::string documents;
    std::string caFile;
    std::string renderer = "auto";
};

std::string withDefault(std::string_view description, std::string_view value) {
    return std::string{description} + " (" + std::string{value} + ")";
}

// The parser keeps references to the fields of `options` and `words`, so both must outlive the
// parsing. The defaults in the descriptions are read here, before any argument has changed them.
void declareOptions(CLI::App& parser, Options& options, Words& words, HostKind host) {
    Device& device = options.platform.device;
    // Copied before parsing, with a word in place of an empty host so that the help doesn't show
    // bare brackets.
    const std::string promoHost = options.settings.promoHost.empty() ? "none" : options.settings.promoHost;
    // When an option is repeated, its last value wins. New options copy this setting as they are
    // added, so it must come before them.
    parser.option_defaults()->take_last();
    parser.set_help_flag("-h,--help", "Show this help");
    parser.set_version_flag("--version", buildConfig::version, "Show the version");
    parser.add_option("--size", words.size, withDefault("The window, in pixels", defaultSize))
        ->type_name("WxH");
    // An option that is not declared for a host ends up among the extras and is refused there as
    // unknown.
    if (host == HostKind::Window)
        parser.add_flag("--fullscreen", options.platform.fullscreen, "Fill the screen");
    parser
        .add_option("--store", options.version.appStore,
                    withDefault("The store: " + listed(storeChoices), options.version.appStore))
        ->type_name("NAME");
    parser
        .add_option("--edition", words.edition,
                    withDefault("The edition: " + listed(editionChoices), buildConfig::edition))
        ->type_name("NAME");
    parser
        .add_option("--platform", device.platformName,
                    withDefault("The system: " + listed(platformChoices), device.platformName))
        ->type_name("NAME");
    parser.add_option("--model", device.model, withDefault("The device: " + modelChoices, device.model))
        ->type_name("NAME");
    parser.add_flag("--simulator", device.simulator, "Let keyboard keys stand in for a controller's");
    parser.add_flag("--muted", device.muted, "Turn the device's mute switch on");
    parser
        .add_option("--documents", words.documents,
                    withDefault("Where the settings are kept", defaultDocumentsFolder().string()))
        ->type_name("DIR");
    parser
        .add_option("--promo-host", options.settings.promoHost,
                    withDefault("The promotion server", promoHost))
        ->type_name("HOST[:PORT]");
    parser.add_option("--ca-file", words.caFile, "The certificates to trust, in place of the system's")
        ->type_name("FILE");
    if (host == HostKind::Window) {
        parser
            .add_option("--renderer", words.renderer,
                        withDefault("How to draw: auto, software, or accelerated by the graphics driver",
                                    words.renderer))
            ->type_name("NAME");
    } else {
        parser.add_option("--epoch", words.epoch, withDefault("The wall clock at the start", words.epoch))
            ->type_name("SECONDS");
    }
    if (host == HostKind::Window) parser.footer(std::string{keysHelp});
    // footer replaces the text set before, so the key help is read back and put in front.
    parser.footer(parser.get_footer() + "More in README.md, beside the game's source.");
}

/// The number of letters to add, remove or change to turn one word into the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 0; i < from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i + 1;
        for (std::size_t j = 0; j < to.size(); ++j) {
            const std::size_t above = row[j + 1];
            // The three candidates are dropping a letter of `from`, adding one of `to`, and
            // keeping or changing a letter. `diagonal` holds the previous row's value at j, which
            // has already been overwritten.
            row[j + 1] = std::min({above + 1, row[j] + 1, diagonal + (from[i] == to[j] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

std::string unknownOption(const CLI::App& parser, std::string_view word) {
    // The value is cut off before comparing, so "--sise=800x600" is looked up as "--sise". Without
    // an equals sign the whole word stays.
    const std::string_view name = word.substr(0, word.find('='));
    std::string nearest;
    std::size_t nearestDistance = mostTypos + 1;
    for (const CLI::Option* option : parser.get_options()) {
        for (const std::string& known : option->get_lnames()) {
            // CLI11 holds long names without their dashes, so they are put back to compare like
            // with like.
            const std::size_t distance = editDistance(name, "--" + known);
            // Or every short word would be near every other.
            if (distance < nearestDistance && 2 * distance < known.size()) {
                nearest = "--" + known;
                nearestDistance = distance;
            }
        }
    }
    std::string message = std::string{name} + " is not an option";
    return nearest.empty() ? message + " (--help lists them)" : message + "; did you mean " + nearest + "?";
}

/// What is left over once the options have taken their values, in the order given.
void refuseExtras(const CLI::App& parser) {
    const std::vector<std::string> extras = parser.remaining();
    if (extras.empty()) return;
    // An unknown option is named before stray words, because its value is left over too: "--sise
    // 800x600" leaves both, and the first is the real mistake.
    const auto option =
        std::ranges::find_if(extras, [](const std::string& word) { return word.starts_with('-'); });
    if (option != extras.end()) throw EarlyExit{unknownOption(parser, *option), usageStatus};
    std::string message = extras.size() == 1 ? "The following argument was not expected:"
                                             : "The following arguments were not expected:";
    for (const std::string& word : extras) message += ' ' + word;
    throw EarlyExit{message, usageStatus};
}

/// Without the blank lines that CLI11 leaves at its end.
std::string helpOf(const CLI::App& parser) {
    std::string help = parser.help();
    // If nothing but newlines is found, npos + 1 is 0 and the whole text goes.
    help.erase(help.find_last_not_of('\n') + 1);
    return help;
}

void readArguments(std::vector<std::string> arguments, Options& options, Words& words, HostKind host) {
    CLI::App parser{"Multiplication and division with cards.", programName(host)};
    // Makes the parser collect unknown words, so that refuseExtras can word the message and
    // suggest a name.
    parser.allow_extras();
    declareOptions(parser, options, words, host);
    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError and must be caught first. Its own message is not the
        // help text, so that is fetched from the parser.
        throw EarlyExit{helpOf(parser), 0};
    } catch (const CLI::ParseError& error) {
        // A request for the version also arrives here, with exit code 0 and the version as its
        // message. Other parse errors get the usage status in place of CLI11's own codes.
        throw EarlyExit{error.what(), error.get_exit_code() == 0 ? 0 : usageStatus};
    }
    refuseExtras(parser);
    const Device& device = options.platform.device;
    // These three are checked only when given, since the values that come from the build or the
    // device may be names outside the lists.
    if (parser.count("--store") > 0) checkChoice("--store", options.version.appStore, storeChoices);
    if (parser.count("--platform") > 0) checkChoice("--platform", device.platformName, platformChoices);
    if (parser.count("--model") > 0) checkModel(device.model);
    // Left empty, it would quietly mean the usual folder: a script that lost its variable would not know.
    if (parser.count("--documents") > 0 && words.documents.empty())
        throw EarlyExit{"--documents: expected a folder", usageStatus};
}

std::filesystem::path resourceFolder() {
    const auto folder = findResourceFolder();
    if (!folder) throw EarlyExit{"the folder with the game's pictures and sounds is missing", failureStatus};
    return *folder;
}

}  // namespace

// The arguments are read before anything is looked up on disk, so help and the version work even
// if the game's folders are missing.
Options parseOptions(const std::vector<std::string>& arguments, HostKind host, const Origin& origin) {
    const Device desktop;
    Options options{
        .platform = {.title = buildConfig::displayName,
                     .device = {.platformName = origin.platformName.value_or(desktop.platformName),
                                .model = origin.model.value_or(desktop.model)}},
        .version = {origin.store.value_or(buildConfig::appStore), buildConfig::rateURL,
                    buildConfig::zandrelID},
        .settings = {.promoHost = buildConfig::promoHost}};
    Words words;
    readArguments(arguments, options, words, host);
    checkPromoHost(options.settings.promoHost);
    checkCaFile(words.caFile);
    options.version.bundleID = bundleIDOf(words.edition);
    options.epoch = readEpoch(words.epoch);

    PlatformConfig& platform = options.platform;
    platform.size = readSize(words.size);
    platform.renderPath = renderPathOf(words.renderer);
    // Needs the store, the edition's bundleID and the device in their final form, so it must
    // follow the lines that set them.
    platform.content = contentFor({options.version, platform.device});
    platform.documents =
        words.documents.empty() ? defaultDocumentsFolder() : std::filesystem::path{words.documents};
    platform.caFile = words.caFile;
    // Comes last, so that a mistake in the arguments is reported ahead of a missing folder.
    platform.resources = resourceFolder();
    return options;
}

int runProgram(int argc, char** argv, HostKind host, const std::function<void(const Options&)>& body) {
    try {
        // With an argc of 0 the start must not pass the end, hence min; otherwise it skips the
        // program's name. The body runs inside the try, so its exceptions are reported in the same
        // way as bad arguments.
        body(parseOptions({argv + std::min(argc, 1), argv + argc}, host));
        return 0;
    } catch (const std::exception& error) {
        // Null for any other exception, which then gets status 1 and may print several lines. Help
        // and version text goes to the standard output, so that it can be piped.
        const auto* early = dynamic_cast<const EarlyExit*>(&error);
        if (early && early->status == 0) {
            std::cout << error.what() << '\n';
        } else if (early) {
            std::cerr << programName(host) << ": " << oneLine(error.what()) << '\n';
        } else {
            complain(programName(host), error.what());
        }
        return early ? early->status : failureStatus;
    }
}

}  // namespace plumora
