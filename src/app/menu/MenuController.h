#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class InputField;
class Label;
class Transition;
class Tutorial;

/// Runs the main menu: settles the first run, shows what is new today, guards the change of day while it is open, and
/// leads the player to the next tutorial once the first windows are out of the way.
class MenuController final : public Component {
public:
    static void Describe(Type<MenuController>& type);

    /// Plays "Lodge Opening" first, once.
    void OpenLodge();
    /// Plays "RGL Intro" first, whose end opens the roguelike.
    void OpenRGL();
    /// Shows the alert when a banner is new and open; never hides it.
    void RefreshAlertGacha();
    void RefreshID();

    /// The menu that opened last, which may have been destroyed since.
    static inline Ref<MenuController> instance;
    /// The day changed since the menu last opened, so a stage offers no retry.
    static inline bool dayChanged = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void OpenFirstWindows();
    /// Shows at most one guide, once the announcement, earned items and the offers that opened by themselves are
    /// closed.
    Routine ChooseTutorial();
    /// One of `firstSights` is up: a window among them, or one directly below them, that is open.
    bool FirstSightOpen() const;
    void ShowTutorial();
    static void OnDayChange();

    /// The day-change handler lives for the run and is subscribed at the first opening.
    static inline bool first = true;

    Ref<Transition> quitwindow;
    Ref<SceneObject> updateWindow;
    Ref<SceneObject> reviewWindow;
    Ref<Tutorial> tutorial;
    Ref<Tutorial> tutorialCustomize;
    Ref<Tutorial> tutorialGacha;
    Ref<Tutorial> tutorialLodge;
    Ref<Label> changeLog;
    Ref<SceneObject> annWindow;
    /// Offers that open by themselves at a first sight, or the panels that hold them: a guide would cover them.
    std::vector<Ref<SceneObject>> firstSights;
    Ref<Button> lodgeButton;
    Ref<InputField> idText;
    Ref<SceneObject> couponAlert;
    Ref<SceneObject> alertGacha;
    Ref<Button> bearPassButton;
    /// Sampled before the customise menu fills the front character.
    bool frontCharacterEmpty = false;
};
