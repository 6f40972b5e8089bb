/*
 * Reads from the scene's nodes what a person would see: which activity is on, which game picture
 * is showing and what was typed at the gate. Both `activityOf` and `findGamePicture` rest on
 * `findLandmark`, which ranks pictures by their row in one table. Nothing is kept between calls.
 */
#include "soak/sight.h"

#include <algorithm>
#include <array>

#include "shell/metrics.h"

namespace plumora {
namespace {

// Names are matched by prefix and the earliest row wins, so a longer name must stand above a
// shorter one that begins it: below "cardBG", "cardBG1Big" would count as Matching.
struct Landmark {
    std::string_view picture;  ///< How its name begins.
    Activity activity = Activity::None;
};

/// The pictures that only games show. The first that is on the screen tells the activity.
constexpr auto landmarks = std::to_array<Landmark>({
    {"reportCard", Activity::Score},
    {"balloon", Activity::Balloons},
    {"progress", Activity::Quiz},
    {"timerBox", Activity::Speed},
    {"mastered", Activity::Practice},
    {"blankCard"},
    {"cardBG1Big"},
    {"cardBG2Big"},
    {"cardBG3Big"},
    {"cardBG4Big"},
    {"cardBG5Big"},
    {"cardBG6Big"},
    {"blankFlashcardBig"},
    {"blankWideCardBig"},
    {"blank", Activity::Matching},
    {"cardBG", Activity::Matching},
    {"card"},
    {"peekButton"},
    {"scoreBox"},
    {"ready"},
    {"meter"},
    {"replayButton"},
    {"fireTVPlayButton"},
    {"reflection"},
    {"popThoseBalloons"},
    {"youreDoingGreat"},
});

const Landmark* findLandmark(const Player& player) {
    const Landmark* first = landmarks.end();
    for (const SceneNode& node : player.scene()) {
        const std::string_view name = std::string_view{node.image}.substr(node.image.rfind('/') + 1);
        // Searches only the rows above the best one so far, and a failed search returns `first`
        // unchanged. The order of the scene therefore does not matter.
        first = std::find_if(landmarks.begin(), first,
                             [name](const Landmark& mark) { return name.starts_with(mark.picture); });
    }
    return first != landmarks.end() ? first : nullptr;
}

}  // namespace

Activity activityOf(const Player& player) {
    const Landmark* landmark = findLandmark(player);
    return landmark ? landmark->activity : Activity::None;
}

std::string findGamePicture(const Player& player) {
    // The hand counts as a game's picture on the choose screens alone, since it is missing from
    // the table.
    if (isChoosing(player) && player.sees("cursorHand")) return "cursorHand";
    const Landmark* landmark = findLandmark(player);
    return landmark ? std::string{landmark->picture} : "";
}

/// The digits of the keypad follow their keys; those that were entered come before the first.
std::vector<int> readEntry(const Player& player) {
    // Relies on the scene's order: the text box drops whatever digits came before it, and the
    // first key in the lower half ends the reading.
    std::vector<int> digits;
    for (const SceneNode& node : player.scene()) {
        const std::string stem = stemOf(node.image);
        if (stem == "parentalGateTextbox") digits.clear();
        if (stem == "parentalGateButton" && node.centre.y > halfH) break;
        if (node.text.size() == 1) digits.push_back(node.text.front() - '0');
    }
    return digits;
}

bool isChoosing(const Player& player) {
    using enum ScreenState;
    constexpr std::array screens{Operation, ChooseGame, Match, Range, Mode};
    return std::ranges::count(screens, player.state()) > 0;
}

bool seesAlert(const Player& player) {
    return player.host().platform().alerts.update();
}

}  // namespace plumora
