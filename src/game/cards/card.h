#pragma once

#include "game/facts/fact.h"
#include "platform/time/scope.h"

namespace plumora {

inline constexpr Picture blankWideCard{"Images/blankWideCard.png", {79, 99}};
inline constexpr Picture blankWideCardBig{"Images/blankWideCardBig.png", {239, 299}};
inline constexpr Picture blankFlashcard{"Images/blankFlashcard.png", {69, 86}};
inline constexpr Picture blankFlashcardBig{"Images/blankFlashcardBig.png", {239, 299}};

/// The scale of a card's paper, and that of its digits and its shadow.
struct CardScale {
    double paper = 1;
    double digits = 1;
};

/// How one game draws one side of its cards.
struct SideStyle {
    Picture paper;
    CardScale scale;
    double offsetY = 0;       ///< Of the digits.
    bool nudgesOnes = false;  ///< Whether a number with a leading 1 moves left, to look centred.
};

/// A card on the stage: its shadow, its paper and its digits in one group, which moves, turns and fades as
/// one. Like a `Node`, it is a handle that is safe to use after its group is gone.
class Card {
public:
    explicit Card(const Node& parent) : node_(parent.addGroup()) {}

    const Node& node() const { return node_; }
    /// What a finger can hit: the paper, without the shadow around it.
    const Node& touchArea() const { return touchArea_; }

    /// Either replaces all that the card showed, its shadow too.
    void showBack(Picture back, double scale = 1);
    void showFace(const CardFace& face, const SideStyle& style);

    void addShadow();
    void removeShadow() const { shadow_.remove(); }

    /// Swells and settles paper and digits each by its own measure, unlike a pop of `node()`.
    void pop(Scope& scope, CardScale peak, CardScale rest) const;

    /// Where the hand stands to point at the card: at its lower right edge, on screen.
    Vec2 handSpot() const;

    /// The frames it has floated since it last showed a new side. A card that floats again without turning
    /// goes on from there, so its bob does not start again from rest.
    int frame = 0;

private:
    void setPaper(Picture paper, CardScale scale);

    Node node_;
    Node touchArea_ = node_.addGroup();
    Node paper_;
    Node textGroup_;
    Node shadow_;
    Size paperSize_;
    CardScale scale_;
};

}  // namespace plumora
