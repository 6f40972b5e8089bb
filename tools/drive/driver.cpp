/*
 * Runs one line of text as a command against a headless game and answers with one line of JSON.
 * Driver::execute splits the line into words, finds the command's function in the table and hands
 * it a Call, from which the function takes its words and into which it puts its answer. Input
 * commands act on the host and add nothing to the answer, while queries such as scene and stats
 * fill it. A BadCommand becomes an error field, and the game's time is reported either way.
 */
#include "drive/driver.h"

#include <array>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "drive/words.h"

namespace plumora {
namespace {

using Json = nlohmann::ordered_json;

// 86,400,000, which fits an int.
constexpr int maxWaitMs = std::chrono::milliseconds{24h}.count();
constexpr int maxCoordinate = 1'000'000;
constexpr int maxInteger = std::numeric_limits<int>::max();

/// One command in the course of being run. It reads all its words before it acts.
struct Call {
    HeadlessHost& host;
    const std::function<GameStatus()>& status;
    Words words;
    Json answer;
};

template <class Value>
using Named = std::pair<std::string_view, Value>;

template <class Value, std::size_t count>
Value choose(Words& words, const std::string& what, const std::array<Named<Value>, count>& choices) {
    const std::string word = words.word(what);
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        // The names are used only when none matches, so the message then lists every choice in the
        // order of the table.
        names.append(" ").append(name);
    }
    throw BadCommand{what + " must be one of:" + names};
}

/// Whole numbers are printed without a fraction.
Json number(double value) {
    // 12.0 becomes 12 and 0.5 stays as it is. Below 2 to the 53rd, each whole double converts to
    // the integer exactly. Larger ones, infinities and NaN stay doubles, and JSON prints the last
    // two as null.
    const bool whole = value == std::trunc(value) && std::abs(value) < 0x1p53;
    return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

Json toJson(const SceneNode& node) {
    // A node without an image counts as text, and the first key of the object tells which it is.
    const bool isText = node.image.empty();
    return {{isText ? "text" : "image", isText ? node.text : node.image},
            {"x", number(node.centre.x)},
            {"y", number(node.centre.y)},
            {"width", number(node.size.width)},
            {"height", number(node.size.height)},
            {"alpha", number(node.alpha)}};
}

Json toJson(const LoggedEvent& event) {
    const JournalEntry& entry = event.entry;
    const Json time = number(inMilliseconds(event.time));
    switch (entry.kind) {
        case JournalEntry::Kind::Play:
            return {{"time", time}, {"play", entry.subject}, {"channel", entry.channel}};
        case JournalEntry::Kind::Open: return {{"time", time}, {"open", entry.subject}};
        case JournalEntry::Kind::Alert: return {{"time", time}, {"alert", entry.subject}};
        // Handled after the switch, so that every path returns a value.
        case JournalEntry::Kind::Missing: break;
    }
    return {{"time", time}, {"missing", entry.subject}};
}

Json toJson(const Mixer::Playing& playing) {
    return {{"channel", playing.channel}, {"sound", playing.sound}, {"volume", number(playing.volume)}};
}

template <class Item>
Json listOf(const std::vector<Item>& items) {
    // Made an array from the start, since a default Json is null and an empty list would then
    // print as null instead of [].
    Json list = Json::array();
    for (const Item& item : items) list.push_back(toJson(item));
    return list;
}

Vec2 finalPoint(Words& words) {
    // Braces evaluate from left to right, so X is read before Y; the arguments of a call in
    // parentheses have no such order.
    const Vec2 point{words.number("X", -maxCoordinate, maxCoordinate),
                     words.number("Y", -maxCoordinate, maxCoordinate)};
    // Surplus words fail here, before the caller has passed any touch to the host.
    words.expectEnd();
    return point;
}

void wait(Call& call) {
    const std::chrono::duration<double, std::milli> span{call.words.number("MS", 0, maxWaitMs)};
    call.words.expectEnd();
    // The span is a double and may hold a fraction of a millisecond, which round takes to the
    // nearest step of Duration.
    call.host.wait(std::chrono::round<Duration>(span));
}

void touch(Call& call) {
    constexpr auto phases = std::to_array<Named<TouchPhase>>({{"began", TouchPhase::Began},
                                                              {"moved", TouchPhase::Moved},
                                                              {"ended", TouchPhase::Ended},
                                                              {"cancelled", TouchPhase::Cancelled}});
    const TouchPhase phase = choose(call.words, "PHASE", phases);
    call.host.touch(phase, finalPoint(call.words));
}

void tap(Call& call) {
    // Read in full before the first touch, so a bad coordinate cannot leave a touch begun but not
    // ended.
    const Vec2 point = finalPoint(call.words);
    call.host.touch(TouchPhase::Began, point);
    call.host.touch(TouchPhase::Ended, point);
}

void key(Call& call) {
    constexpr auto phases = std::to_array<Named<KeyPhase>>({{"down", KeyPhase::Down}, {"up", KeyPhase::Up}});
    // The braces fix the order of the words: PHASE, NAME, CODE.
    const KeyEvent event{choose(call.words, "PHASE", phases), call.words.word("NAME"),
                         call.words.integer("CODE", 0, maxInteger)};
    call.words.expectEnd();
    call.host.key(event);
}

void axis(Call& call) {
    const AxisEvent event{call.words.word("TYPE"), call.words.number("VALUE", -1, 1)};
    call.words.expectEnd();
    call.host.axis(event);
}

void alert(Call& call) {
    const int button = call.words.integer("N", 1, maxInteger);
    call.words.expectEnd();
    if (!call.host.answerAlert(button)) throw BadCommand{"no open alert has that button"};
}

void scene(Call& call) {
    call.words.expectEnd();
    const GameStatus status = call.status();
    call.answer["state"] = status.state;
    call.answer["buttonsActive"] = status.buttonsActive;
    call.answer["nodes"] = listOf(call.host.scene());
}

void log(Call& call) {
    call.words.expectEnd();
    call.answer["events"] = listOf(call.host.takeLog());
}

void channels(Call& call) {
    call.words.expectEnd();
    call.answer["channels"] = listOf(call.host.platform().mixer.playing());
}

void stats(Call& call) {
    call.words.expectEnd();
    const Timeline::Census census = call.host.platform().timeline.census();
    call.answer["nodes"] = call.host.platform().stage.nodeCount();
    call.answer["timers"] = census.timers;
    call.answer["tweens"] = census.tweens;
    call.answer["listeners"] = census.listeners;
}

void shot(Call& call) {
    const std::string file = call.words.rest("FILE");
    if (!call.host.shot(file)) throw BadCommand{"cannot write " + file};
}

// A new command needs a function above and an entry here; to_array works out the count.
constexpr auto commands = std::to_array<Named<void (*)(Call&)>>({
    {"wait", wait},
    {"touch", touch},
    {"tap", tap},
    {"key", key},
    {"axis", axis},
    {"alert", alert},
    {"scene", scene},
    {"log", log},
    {"channels", channels},
    {"stats", stats},
    {"shot", shot},
});

}  // namespace

std::string Driver::execute(std::string_view line) {
    // The time goes in first to hold the first place, since ordered_json keeps its keys in the
    // order of insertion. Its real value is set after the command has run.
    Call call{host_, status_, Words{line}, {{"time", 0}}};
    try {
        // The lookup is inside the try, so an unknown command is answered with an error just as a
        // bad argument is. Other exceptions go on to the caller.
        choose(call.words, "the command", commands)(call);
    } catch (const BadCommand& error) {
        call.answer["error"] = error.what();
    }
    call.answer["time"] = number(inMilliseconds(host_.platform().timeline.now()));
    // An indent of -1 keeps the answer on one line, and replace substitutes invalid UTF-8, for
    // which dump would otherwise throw.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace plumora
