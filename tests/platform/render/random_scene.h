#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/display/node.h"
#include "platform/render/film.h"

namespace plumora {

/// Numbers from a seed, the same on every machine.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    double between(double low, double high) {
        constexpr double outcomes = 4294967296.0;
        return low + (high - low) * (engine_() / outcomes);
    }
    int below(int count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool chance(double likelihood) { return between(0, 1) < likelihood; }
    template <class Thing>
    const Thing& pick(const std::vector<Thing>& things) {
        return things[below(static_cast<int>(things.size()))];
    }

private:
    std::mt19937 engine_;
};

/// The pictures that the scenes are made of. Each has a sharp pattern, so that a seam or a shift shows.
struct ScenePicture {
    const char* file;
    PixelSize size;
    Pixel (*pixelAt)(int x, int y);
};

inline const std::array<ScenePicture, 5> scenePictures{{
    {"wall.png", {512, 384}, stripes},
    {"card.png", {40, 56}, card},
    {"dot.png",
     {9, 9},
     [](int x, int y) {
         return Pixel{static_cast<std::uint8_t>(x * 28), static_cast<std::uint8_t>(255 - y * 28), 128, 255};
     }},
    // Half transparent, more so to the left.
    {"glass.png",
     {60, 44},
     [](int x, int y) {
         return Pixel{static_cast<std::uint8_t>(y * 5), 90, static_cast<std::uint8_t>(255 - x * 4),
                      static_cast<std::uint8_t>(40 + x * 3)};
     }},
    // Large enough that the canvas blends it itself when it is faint or tinted at its own size; with holes,
    // and bands that let half of what lies beneath through.
    {"poster.png",
     {262, 176},
     [](int x, int y) {
         const bool hole = (x / 16 + y / 16) % 5 == 2;
         const bool half = (x + 2 * y) % 7 < 2;
         return Pixel{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3),
                      static_cast<std::uint8_t>(x * y),
                      static_cast<std::uint8_t>(hole   ? 0
                                                : half ? 128
                                                       : 255)};
     }},
}};

/// A scene of a few dozen pictures, texts and rectangles, made at random from a seed, that changes at random
/// from frame to frame. Each kind of change comes in turn, so that every scene has all of them: many small
/// objects that move at once, far apart; objects of a pile that overlap and change places, several at once;
/// large pictures that fade and are tinted at their own size; objects that are moved, scaled (in width or
/// height only too), mirrored, turned, made faint or tinted, several at once; objects added and removed
/// anywhere in the order; groups that carry their objects with them; and frames in which nothing is seen to
/// change.
class RandomScene {
public:
    /// On `stage`, over a wall or not, and a little on `overlay`.
    RandomScene(const Node& stage, const Node& overlay, unsigned seed) : dice_(seed), firstKind_(seed) {
        if (dice_.chance(0.8)) stage.addImage({"wall.png", {512, 384}}).setPosition({256, 192});
        for (int count = 1 + dice_.below(2); count > 0; --count) addPoster(stage);
        const Node pile = stage.addGroup();
        parents_ = {stage, overlay, pile};
        const Vec2 heap = somewhere();
        for (int count = 4 + dice_.below(4); count > 0; --count) {
            pile_.push_back(
                addThing(pile).setPosition(heap + Vec2{dice_.between(-25, 25), dice_.between(-25, 25)}));
        }
        for (int count = dice_.below(3); count > 0; --count) {
            const Node group = (dice_.chance(0.8) ? stage : overlay).addGroup();
            parents_.push_back(group);
            for (int members = 2 + dice_.below(3); members > 0; --members) addThing(group);
        }
        for (int count = 8 + dice_.below(9); count > 0; --count) addDot(stage);
        for (int count = 3 + dice_.below(6); count > 0; --count) addThing(dice_.pick(parents_));
        for (int count = dice_.below(3); count > 0; --count) addThing(overlay);
    }

    /// What changed last, to be told when a frame comes out wrong.
    const std::string& lastChange() const { return lastChange_; }

    /// The changes of one more frame.
    void change(int frame) {
        forgetWhatIsGone();
        constexpr int kinds = 7;
        switch ((frame + firstKind_) % kinds) {
            case 0: moveDots(); break;
            case 1: reorderPile(); break;
            case 2: fadePosters(); break;
            case 3: alterSeveral(); break;
            case 4: addAndRemove(); break;
            case 5: moveGroup(); break;
            default: keepStill(); break;
        }
    }

private:
    Vec2 somewhere() { return {dice_.between(-30, 542), dice_.between(-30, 414)}; }

    double someScale() { return dice_.between(0.3, 2.4); }

    Color someTint() {
        if (dice_.chance(0.4)) return {};
        const auto channel = [this] { return static_cast<std::uint8_t>(dice_.below(256)); };
        return {channel(), channel(), channel()};
    }

    double someAlpha() {
        if (dice_.chance(0.15)) return 0;
        return dice_.chance(0.3) ? 1 : dice_.between(0.05, 1);
    }

    std::string someText() {
        static const std::vector<std::string> texts{"7 x 8 = 56", "0%", "12", "Well done!", "9", "x", "100"};
        return dice_.pick(texts);
    }

    Node addThing(const Node& parent) {
        Node thing;
        switch (dice_.below(6)) {
            case 0: thing = parent.addImage({"card.png", {40, 56}}); break;
            case 1: thing = parent.addImage({"glass.png", {60, 44}}); break;
            case 2: thing = parent.addRectangle({dice_.between(8, 90), dice_.between(8, 60)}); break;
            case 3:
                thing =
                    parent.addRectangle({dice_.between(20, 90), dice_.between(20, 60)}, dice_.between(2, 10));
                break;
            default:
                thing = parent.addText(someText(), {std::string{systemFontBold}, dice_.between(12, 40)});
                break;
        }
        thing.setPosition(somewhere()).setTint(someTint());
        if (dice_.chance(0.4)) thing.setRotation(dice_.between(-180, 180));
        if (dice_.chance(0.4)) thing.setScale({someScale(), someScale()});
        if (dice_.chance(0.2)) thing.setScale({-thing.scale().x, thing.scale().y});
        if (dice_.chance(0.3)) thing.setAlpha(dice_.between(0.1, 1));
        things_.push_back(thing);
        return thing;
    }

    void addDot(const Node& parent) {
        const Node dot = dice_.chance(0.7)
                             ? parent.addImage({"dot.png", {9, 9}})
                             : parent.addRectangle({dice_.between(3, 12), dice_.between(3, 12)});
        dots_.push_back(dot.setPosition(somewhere()).setTint(someTint()));
        if (dice_.chance(0.3)) dot.setRotation(dice_.between(-180, 180));
    }

    void addPoster(const Node& parent) {
        const Node poster = parent.addImage({"poster.png", {262, 176}}).setPosition(somewhere());
        posters_.push_back(poster.setAlpha(dice_.between(0.1, 1)).setTint(someTint()));
    }

    void forgetWhatIsGone() {
        for (std::vector<Node>* nodes : {&things_, &dots_, &posters_, &pile_}) {
            std::erase_if(*nodes, [](const Node& node) { return !node.exists(); });
        }
    }

    /// Far apart, each in an area of its own: more of them than a frame draws one by one.
    void moveDots() {
        lastChange_ = "many small objects moved";
        for (const Node& dot : dots_) {
            if (dice_.chance(0.15)) {
                dot.setPosition(somewhere());
            } else {
                dot.moveBy({dice_.between(-4, 4), dice_.between(-4, 4)});
            }
        }
    }

    /// Sends one of the pile behind all the others, or brings it before them, and another, at once.
    void reorderPile() {
        lastChange_ = "a pile reordered";
        for (int count = 1 + dice_.below(3); count > 0 && !pile_.empty(); --count) reorder(dice_.pick(pile_));
        if (dice_.chance(0.3)) parents_[2].toFront();
    }

    void reorder(const Node& thing) {
        if (dice_.chance(0.5)) {
            thing.toBack();
        } else {
            thing.toFront();
        }
    }

    /// At their own size and upright, which the canvas blends itself, while small objects pass over them.
    void fadePosters() {
        lastChange_ = "large pictures faded or tinted";
        for (const Node& poster : posters_) {
            poster.setScale(1).setRotation(0);
            if (dice_.chance(0.7)) poster.setAlpha(dice_.between(0.02, 1));
            if (dice_.chance(0.4)) poster.setTint(someTint());
            if (dice_.chance(0.2)) poster.moveBy({dice_.between(-3, 3), dice_.between(-3, 3)});
        }
        for (int count = dice_.below(4); count > 0 && !dots_.empty(); --count) {
            dice_.pick(dots_).moveBy({dice_.between(-6, 6), dice_.between(-6, 6)});
        }
    }

    void alterSeveral() {
        lastChange_ = "several objects altered";
        std::vector<Node> all = things_;
        all.insert(all.end(), posters_.begin(), posters_.end());
        for (int count = 2 + dice_.below(5); count > 0 && !all.empty(); --count) alter(dice_.pick(all));
    }

    void alter(const Node& thing) {
        switch (dice_.below(11)) {
            case 0: thing.moveBy({dice_.between(-5, 5), dice_.between(-5, 5)}); break;
            case 1: thing.setPosition(somewhere()); break;
            case 2: thing.setScale(someScale()); break;
            case 3: thing.setScale({thing.scale().x, someScale()}); break;
            case 4: thing.setScale({someScale(), thing.scale().y}); break;
            case 5: thing.setScale({-thing.scale().x, thing.scale().y}); break;
            case 6: thing.setRotation(dice_.chance(0.3) ? 0 : dice_.between(-180, 180)); break;
            case 7: thing.setAlpha(someAlpha()); break;
            case 8: thing.setTint(someTint()); break;
            case 9: thing.setText(someText()); break;
            default: reorder(thing); break;
        }
    }

    /// Added anywhere in the order: at the top of a stage, or in the middle, in a group.
    void addAndRemove() {
        lastChange_ = "objects added and removed";
        for (int count = dice_.below(3); count > 0 && !things_.empty(); --count) dice_.pick(things_).remove();
        if (dice_.chance(0.1) && parents_.size() > groupsFrom) {
            parents_.back().remove();
            parents_.pop_back();
        }
        for (int count = 1 + dice_.below(3); count > 0; --count) {
            const Node parent = dice_.pick(parents_);
            if (dice_.chance(0.3)) {
                addDot(parent);
            } else if (const Node added = addThing(parent); parent == parents_[2]) {
                pile_.push_back(added);
            }
        }
    }

    /// All that a group holds moves, turns or fades with it.
    void moveGroup() {
        lastChange_ = "a group moved";
        const std::vector<Node> groups{parents_.begin() + 2, parents_.end()};
        const Node group = dice_.pick(groups);
        switch (dice_.below(4)) {
            case 0: group.moveBy({dice_.between(-8, 8), dice_.between(-8, 8)}); break;
            case 1: group.setRotation(dice_.between(-20, 20)); break;
            case 2: group.setAlpha(dice_.chance(0.5) ? 1 : dice_.between(0.2, 1)); break;
            default: group.setScale({dice_.between(0.7, 1.3), dice_.between(0.7, 1.3)}); break;
        }
    }

    /// Nothing, or less than half a pixel.
    void keepStill() {
        lastChange_ = "nothing seen to change";
        if (!dots_.empty() && dice_.chance(0.5)) dice_.pick(dots_).moveBy({0.1, 0});
    }

    /// The two stages, the pile's group, and the others, which may go.
    static constexpr std::size_t groupsFrom = 3;

    Dice dice_;
    unsigned firstKind_;
    std::vector<Node> parents_;
    std::vector<Node> pile_;  ///< Those that lie in the pile's group.
    std::vector<Node> things_;
    std::vector<Node> dots_;
    std::vector<Node> posters_;
    std::string lastChange_ = "the first frame";
};

}  // namespace plumora
