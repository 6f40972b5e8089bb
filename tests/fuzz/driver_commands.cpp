// The driver's commands, a line each, to the real game: every line gets one line of JSON back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/words.h"
#include "fuzz/game_session.h"

using namespace plumora;

namespace {

/// The game, and the driver that speaks to it.
struct Session : GameSession {
    Driver driver{host, [this] {
                      return GameStatus{std::string{nameOf(app.currentState())}, app.buttonsActive()};
                  }};
};

/// A shot is written wherever the command says.
bool writesFiles(std::string_view line) {
    try {
        return Words{line}.word("COMMAND") == "shot";
    } catch (const BadCommand&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    std::string_view lines{reinterpret_cast<const char*>(data), size};
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (writesFiles(line)) continue;
        const std::string answer = session.driver.execute(line);
        if (answer.find('\n') != std::string::npos) fail("an answer takes more than one line");
        const auto reply = nlohmann::json::parse(answer, nullptr, false);
        if (!reply.is_object()) fail("an answer is no JSON object");
    }
    return 0;
}
