/*
 * Start-up runs as a chain of callbacks. The logo fades in while the promotions are fetched or a
 * timer runs, then the dispatcher is built and the sounds are loaded, and the logo fades out
 * before the title is shown. The mute check and the launch count start alongside that last fade
 * and do not hold the title back. Until the dispatcher is built, dispatcher_ is empty.
 */
#include "app/app.h"

#include "app/games.h"

namespace plumora {
namespace {

constexpr Picture logoPicture{"Images/UI/logo.png", {506, 214}};
constexpr Vec2 logoPosition = center + Vec2{0.2, -12};
constexpr Picture backgroundPicture{"Images/UI/bgWide.png", {wideW, screenH}};

constexpr Duration logoFadeTime = 1100ms;
constexpr Duration logoHoldTime = 5ms;

constexpr const char* muteWarning =
    "This app will be silent while your mute switch is on. "
    "To hear the app's sound, flip your device's mute switch located near the volume buttons.";

}  // namespace

// The parameters have been moved from by the time shell_ and zandrel_ are built, so these read the
// members version_ and settings_, which the header declares before them.
App::App(Platform& platform, VersionInfo version, AppSettings settings)
    : platform_(platform),
      version_(std::move(version)),
      settings_(std::move(settings)),
      shell_(platform, version_,
             [this](Button button, TouchEvent& touch) {
                 // A touch that comes before finishInit has filled dispatcher_ is dropped.
                 if (dispatcher_) dispatcher_->buttonTouched(button, touch);
             }),
      zandrel_(platform, version_.appStore, settings_.promoHost),
      alertLink_(platform.timeline, platform.alerts, shell_.saveData),
      parentalGate_(shell_, platform.input, [this](GateTarget target) { dispatcher_->goToScene(target); }),
      gameFlow_(shell_, gameOfKind, [this](GameExit exit) { dispatcher_->returnFromGame(exit); }),
      scope_(platform.timeline) {
    init();
}

void App::init() {
    // Loading comes first because the next line already reads the saved music setting.
    shell_.saveData.load();
    shell_.sounds.startMenuMusic(shell_.savedData().enableMusic != false);
    shell_.layers.background.addImage(backgroundPicture).setPosition(center);
    logo_ = shell_.layers.stage.addImage(logoPicture).setPosition(logoPosition).hide();
    scope_.tween(logo_, {.alpha = 1, .time = logoFadeTime, .ease = Ease::Linear});

    if (shell_.variant.promoEnabled) {
        zandrel_.init(
            version_.zandrelID, [this] { finishInit(); }, logoFadeTime);
    } else {
        // Without promotions the logo starts to fade out after 1105 ms at the earliest: 1100 ms
        // here and 5 ms of logoHoldTime.
        scope_.after(logoFadeTime, [this] { finishInit(); });
    }
}

void App::finishInit() {
    dispatcher_.emplace(shell_, gameFlow_, parentalGate_, zandrel_, platform_.links);
    shell_.sounds.loadSounds(platform_.files);
    scope_.after(logoHoldTime, [this] { startLogoFade(); });
}

void App::startLogoFade() {
    scope_.tween(logo_, {.alpha = 0, .time = logoFadeTime, .ease = Ease::InExpo}, [this] {
        logo_.remove();
        dispatcher_->showTitle();
    });
    if (shell_.variant.hasMuteSwitch && shell_.savedData().audioAlertEnabled) {
        platform_.queryMuteSwitch(scope_, [this](bool muted) { checkIfMuted(muted); });
    } else {
        finishLoading();
    }
}

void App::checkIfMuted(bool muted) {
    if (muted) {
        platform_.alerts.show(scope_, {"AUDIO MUTED", muteWarning, {"OK"}}, [this](int) { alertSelect(); });
    } else {
        finishLoading();
    }
}

void App::alertSelect() {
    // Saved at once, so that later launches skip the mute check in startLogoFade.
    shell_.savedData().audioAlertEnabled = false;
    shell_.saveData.save();
    finishLoading();
}

void App::finishLoading() {
    alertLink_.newLaunch(settings_.alertLinkValues,
                         [this] { platform_.links.open(zandrel_.settings().links.rateThisAppURL); });
    // Set after newLaunch has run, and then saved together with whatever else has changed.
    shell_.launchCounted = true;
    shell_.saveData.save();
}

}  // namespace plumora
