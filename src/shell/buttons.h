#pragma once

#include <functional>

#include "platform/time/scope.h"
#include "shell/metrics.h"
#include "shell/motions.h"
#include "shell/version.h"

namespace plumora {

enum class ButtonName {
    // The title and the parents' area.
    Play,
    OpenParentsMenu,
    Promo,
    MoreApps,
    PrivacyPolicy,
    RateApp,
    RateExit,
    // The ways out of a screen or a game.
    Back,
    MenuHome,
    GameHome,
    GameReplay,
    // The choose screens.
    MultiplicationChosen,
    DivisionChosen,
    PracticeChosen,
    QuizChosen,
    MatchChosen,
    FlashcardChosen,
    EquationChosen,
    FlashQuizChosen,
    SpeedChosen,
    Range,
    ShowMeChosen,
    TraditionalChosen,
};

struct Button {
    ButtonName name;
    int id = 0;  ///< Tells the buttons of the range screen apart, from 1.

    friend bool operator==(Button, Button) = default;
};

/// Wires pictures to the dispatcher, and makes the corner buttons that menus and games share.
class Buttons {
public:
    using Listener = std::function<void(Button, TouchEvent&)>;

    Buttons(Timeline& timeline, const Node& stage, const Metrics& metrics, const Variant& variant,
            Listener buttonTouched);

    /// Sends the touches of `node` to the dispatcher for as long as the node exists.
    Node connect(Node node, Button button);

    /// A button for the top right corner: the round house, or on a television the remote's menu key.
    Node addHome(const Node& parent, ButtonName name);
    Node addRoundHome(const Node& parent, ButtonName name);

    void showBack(Duration time = slideTime);
    void hideBack();
    void raiseBack() const { backButton_.toFront(); }

private:
    Scope scope_;
    const Metrics& metrics_;
    bool isTelevision_;
    Listener buttonTouched_;
    Node backButton_;
};

}  // namespace plumora
