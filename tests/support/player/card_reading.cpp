/*
 * Gathers the cards in one pass over the scene, where the pictures of a face follow their paper.
 * The first picture that belongs to no face ends the card, and a card without any keeps an empty
 * face.
 */
#include "support/player/card_reading.h"

namespace plumora {
namespace {

bool isPaper(const std::string& stem) {
    return stem.starts_with("cardBG") || stem.starts_with("blankWideCard") ||
           stem.starts_with("blankFlashcard");
}

/// Reads one more picture of a face; false when it is no part of one.
bool readGlyph(const std::string& stem, std::optional<CardFace>& face) {
    // Digits build a number from the left, after a sign its second one: "1Digit", "2Digit",
    // "multiply", "3Digit" become 1, 12, 12 x 0 and 12 x 3.
    if (stem.ends_with("Digit")) {
        if (!face) face = 0;
        auto* fact = std::get_if<Fact>(&*face);
        int& number = fact ? fact->second : std::get<int>(*face);
        number = 10 * number + (stem.front() - '0');
        return true;
    }
    if (!face || (stem != "multiply" && stem != "divide")) return false;
    face = Fact{std::get<int>(*face), stem == "multiply" ? Sign::Times : Sign::DividedBy, 0};
    return true;
}

}  // namespace

std::vector<SeenCard> readCards(const Player& player) {
    std::vector<SeenCard> cards;
    bool isReading = false;
    for (const SceneNode& node : player.scene()) {
        const std::string stem = stemOf(node.image);
        if (isPaper(stem)) {
            cards.push_back({node});
            isReading = true;
        } else if (isReading) {
            isReading = readGlyph(stem, cards.back().face);
        }
    }
    return cards;
}

}  // namespace plumora
