/*
 * Plays the quiz, the speed challenge and practice from what the scene shows, by touch or, on a
 * cursor build, with keys. Quiz and speed answers both end in pickNumber, which compares a card's
 * value with the question's; practice goes through pressInPractice, which finds an item by its
 * place on the screen. Key play shares one loop that presses, looks again where the hand stands,
 * and selects once it has arrived. finishDrill repeats these steps until the score screen.
 */
#include "support/player/drill_player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "drills/quiz/quiz_question.h"

namespace plumora {
namespace {

// Bounds the run, so that a hand that never arrives ends in an error and not in an endless loop.
constexpr int longestKeyRun = 4;

/// Presses the keys that `nextKey` names until the hand `hasArrived`, and then selects.
template <class Arrived, class NextKey>
void steerAndSelect(Player& player, Arrived hasArrived, NextKey nextKey) {
    // Arrival is checked before the count, so a fourth press that gets there still succeeds, and a
    // hand already in place selects without an arrow.
    for (int presses = 0; !hasArrived(); ++presses) {
        if (presses == longestKeyRun) throw std::runtime_error{"the hand does not get there"};
        player.press(nextKey());
    }
    player.press("buttonA");
}

std::vector<SeenCard> numberCards(const Player& player) {
    auto cards = readCards(player);
    // The test for a face comes first, because the face of a card that lies face down must not be
    // dereferenced. Equations go too, which leaves the cards with plain numbers.
    std::erase_if(
        cards, [](const SeenCard& card) { return !card.face || std::holds_alternative<Fact>(*card.face); });
    return cards;
}

void pickNumber(Player& player, Fact question, Answer answer) {
    const auto cards = numberCards(player);
    const auto wanted = std::ranges::find_if(cards, [&](const SeenCard& card) {
        // Comparing two truths serves both answers. For 6 x 7, Right takes the first card worth
        // 42; Wrong takes the first that is not, say 36, as false == false.
        return (valueOf(*card.face) == question.value()) == (answer == Answer::Right);
    });
    if (wanted == cards.end()) throw std::runtime_error{"no card has the answer"};
    if (!isCursorBuild(player)) return player.tap(wanted->paper.centre);

    // The hand stands at a card's right edge.
    const auto isUnderHand = [&] {
        // The card's place is from one look, while the hand is read anew after each press. With a
        // card 100 wide and centred at 200, a hand between 200 and 300 is on it, both ends
        // excluded.
        const double offset = player.get("cursorHand").centre.x - wanted->paper.centre.x;
        return offset > 0 && offset < wanted->paper.size.width;
    };
    steerAndSelect(player, isUnderHand, [] { return "right"; });
}

// Open input alone is not enough: two number cards must be opaque and at rest at half height. On a
// cursor build the hand must show as well, since pickNumber throws without it.
bool isSpeedQuestionOpen(const Player& player) {
    const auto standsStill = [](const SeenCard& card) {
        return card.paper.alpha == 1 && std::abs(card.paper.centre.y - halfH) < 0.01;
    };
    return player.takesInput() && std::ranges::count_if(numberCards(player), standsStill) == 2 &&
           (!isCursorBuild(player) || player.sees("cursorHand"));
}

Vec2 placeOf(const Player& player, PracticeItem item) {
    // Cards come bottom first, so the last is the top one. At least one card must be on the
    // screen.
    if (item == PracticeItem::Card) return readCards(player).back().paper.centre;
    if (item == PracticeItem::Correct) return player.get("masteredButton").centre;
    auto arrows = player.findAll("playArrow");
    // Both arrows have the same picture name, so only their x tells them apart: after sorting, 0
    // is the left one and 1 the right.
    std::ranges::sort(arrows, {}, [](const SceneNode& arrow) { return arrow.centre.x; });
    return arrows.at(item == PracticeItem::Left ? 0 : 1).centre;
}

void finishPractice(Player& player) {
    const auto canGoOn = [&] { return player.takesInput() || seesScoreScreen(player); };
    // Each wait accepts the score screen as well as open input, because after the last card no
    // further press is due.
    for (player.waitUntil(canGoOn); !seesScoreScreen(player); player.waitUntil(canGoOn)) {
        pressInPractice(player, PracticeItem::Correct);
    }
}

}  // namespace

Fact readQuizQuestion(const Player& player) {
    std::vector<int> operands;
    for (const SceneNode& node : player.scene()) {
        // Numbers are taken in scene order, so the first one found is the left operand. With fewer
        // than two, `at` throws below.
        if (!node.text.empty() && std::isdigit(node.text.front())) operands.push_back(std::stoi(node.text));
    }
    return {operands.at(0), player.sees("x") ? Sign::Times : Sign::DividedBy, operands.at(1)};
}

Fact answerQuiz(Player& player, Answer answer) {
    player.waitForInput();
    const Fact question = readQuizQuestion(player);
    pickNumber(player, question, answer);
    return question;
}

bool waitForSpeedQuestion(Player& player) {
    // The cards of a question that was just answered begin to move with the next tick.
    player.wait(tickLength);
    player.waitUntil([&] { return isSpeedQuestionOpen(player) || seesScoreScreen(player); });
    // The wait ends for either reason, so the screen is looked at once more to tell which.
    return !seesScoreScreen(player);
}

Fact readPileQuestion(const Player& player) {
    std::optional<Fact> topmost;
    for (const SeenCard& card : readCards(player)) {
        // Each later equation replaces the one before, and cards come bottom first, so the topmost
        // remains. With none face up, `value` throws.
        if (card.face && std::holds_alternative<Fact>(*card.face)) topmost = std::get<Fact>(*card.face);
    }
    return topmost.value();
}

bool answerSpeed(Player& player, Answer answer) {
    if (!waitForSpeedQuestion(player)) return false;
    pickNumber(player, readPileQuestion(player), answer);
    return true;
}

PracticeItem itemUnderHand(const Player& player) {
    const Vec2 hand = player.get("cursorHand").centre;
    // The row is decided first, so a hand this low means Correct whatever its x. Above that, 60
    // left of the middle is still the card, and 150 left is the left arrow.
    if (hand.y > halfH + 100) return PracticeItem::Correct;
    if (std::abs(hand.x - halfW) < 100) return PracticeItem::Card;
    return hand.x < halfW ? PracticeItem::Left : PracticeItem::Right;
}

void pressInPractice(Player& player, PracticeItem item) {
    player.waitForInput();
    // The last card, and the hand, begin to fade in only as the lock opens.
    player.wait(tickLength);
    if (!isCursorBuild(player)) return player.tap(placeOf(player, item));
    steerAndSelect(
        player, [&] { return itemUnderHand(player) == item; },
        [&] {
            // "down" leads both into and out of the row of Correct, and "right" moves along the
            // other row. From Correct to an arrow the first press is therefore "down", and the
            // next is chosen from where the hand then stands.
            const bool changesRow =
                item == PracticeItem::Correct || itemUnderHand(player) == PracticeItem::Correct;
            return changesRow ? "down" : "right";
        });
}

bool seesScoreScreen(const Player& player) {
    return std::ranges::any_of(
        player.scene(), [](const SceneNode& node) { return node.image.starts_with("Images/UI/reportCard"); });
}

void finishDrill(Player& player, GameKind kind) {
    player.waitForInput();
    if (kind == GameKind::Quiz) {
        for (int question = 0; question < numEquations; ++question) answerQuiz(player, Answer::Right);
        player.waitToSee("reportCard");
    } else if (kind == GameKind::FlashCardTimed) {
        // answerSpeed does all the work in its condition and gives false once the score screen is
        // up.
        while (answerSpeed(player, Answer::Right)) {
        }
    } else {
        finishPractice(player);
    }
}

void leaveScoreScreen(Player& player, GameExit exit) {
    player.waitForInput();
    const bool hasKeys = player.sees("fireTVPlayButton");
    switch (exit) {
        case GameExit::Back: pressBack(player); break;
        case GameExit::Home: hasKeys ? player.press("menu") : player.tap("homeButton"); break;
        case GameExit::Replay: hasKeys ? player.press("mediaPlayPause") : player.tap("replayButton"); break;
    }
}

}  // namespace plumora
