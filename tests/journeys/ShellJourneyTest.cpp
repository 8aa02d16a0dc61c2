/*
 * Plays the shell from the splash to the menu through whole launches of the game. The tests create
 * an Install and run one or more launches on it, so a later launch meets what an earlier one
 * stored: the language, the accepted notice, the settings. Values that must be compared across
 * launches are written down as text with Note and read back with Noted. Within a launch, taps are
 * followed by some game time, because windows and scenes need it before they can be checked.
 */
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "app/settings/QualityButton.h"
#include "app/settings/SettingsSystem.h"
#include "combat/movement/AnalogController.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using Journeys::AwaitScene;
using Journeys::ReachMenu;

/// Plays the first launch up to the title, in Portuguese.
void FirstLaunch(Game& game) {
    game.AwaitText("Português");
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("shell/splash language");
    game.Tap("Português");
    AwaitScene(game, "Start");
    EXPECT_TRUE(game.Sees("Política de Privacidade"));
    game.Screenshot("shell/title privacy PT");
    game.Tap("Aceitar");
    game.Run(0.5);
}

// Picks the slider by the name of its parent and gives null when no such slider is found. Callers
// use the result unchecked, so the settings window has to be open first.
Ref<Slider> MusicSlider() {
    for (const Ref<Slider>& slider : World::FindComponents<Slider>()) {
        if (slider->Self().Parent()->Name() == "Music") return slider;
    }
    return nullptr;
}

}  // namespace

// The second launch reuses the install, so the language and privacy questions must stay away while
// the title still speaks Portuguese. The first launch is asserted, since the second proves nothing
// without its answers.
TEST(ShellJourney, AFirstLaunchAsksForTheLanguageAndThePrivacyNoticeOnce) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        FirstLaunch(game);
        EXPECT_FALSE(game.Sees("Política de Privacidade"));
        EXPECT_TRUE(game.Sees("Toque para começar"));
        game.Screenshot("shell/title PT");
    }));
    EXPECT_TRUE(install.Launch([](Game& game) {
        AwaitScene(game, "Start");
        EXPECT_FALSE(game.Sees("Português"));
        EXPECT_FALSE(game.Sees("Política de Privacidade"));
        EXPECT_TRUE(game.Sees("Toque para começar"));
        EXPECT_TRUE(game.Sees("Idioma"));

        game.Tap("Toque para começar");
        Journeys::SignInAsGuest(game);
        game.Run(0.6);
        // The loading screen has to be checked before the wait for the dialogue scene, because it
        // is gone once loading is over.
        EXPECT_TRUE(LoadingScreen::IsShown());
        game.Screenshot("shell/loading PT");
        AwaitScene(game, "Dialogue");
        game.ExpectTidyText();
        game.Screenshot("shell/prologue PT");
        game.Tap("Dialogue/Next");
        game.Tap("Pular");
        game.Tap("Sim");
        AwaitScene(game, "Main");
        // Skipping the prologue leads into the stage, not the menu, so the tutorial there has to
        // be quit before the character select scene can come up.
        Journeys::QuitTutorial(game);
        AwaitScene(game, "Character Select");
        EXPECT_TRUE(DataStorage::currentData->prologueDone);
        EXPECT_TRUE(game.Sees("Bem-vindo à cabana!"));
    }));
}

TEST(ShellJourney, TheTitleAndTheMenuSpeakEveryLanguage) {
    Install install;
    // The first row alone names std::tuple; the element type is deduced from it, and the other
    // braced rows convert to it.
    for (const auto& [code, language, start] : {std::tuple{"EN", "English", "Tap to Start"},
                                                {"ID", "Bahasa Indonesia", "Ketuk untuk Mulai"},
                                                {"PT", "Português", "Toque para começar"},
                                                {"ES", "Español", "Toca para empezar"},
                                                {"CN", "中文", "点击开始"},
                                                {"JP", "日本語", "タップしてスタート"},
                                                {"KR", "한국어", "터치하여 시작"}}) {
        EXPECT_TRUE(install.Launch([&](Game& game) {
            game.Run(1);
            // The seven launches share one install. A launch that shows the language choice on the
            // splash answers it there; one that goes straight to the title changes the language
            // through the title's own button.
            if (game.Sees("English")) {
                game.Tap(language);
            } else {
                AwaitScene(game, "Start");
                game.Tap("Canvas/Language");
                game.Tap(language);
            }
            AwaitScene(game, "Start");
            if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
            game.Run(0.5);
            EXPECT_TRUE(game.Sees(start)) << code;
            game.ExpectTidyText();
            game.Screenshot(fmt::format("shell/title {}", code));

            game.Tap(start);
            Journeys::SignInAsGuest(game);
            // The next scene can be the prologue or the menu, depending on what the install has
            // been through, so the wait is for leaving the title and not for a named scene.
            game.RunUntil("the title to close",
                          [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
            if (Scenes::ActiveName() == "Dialogue") {
                AwaitScene(game, "Dialogue");
                Journeys::SkipPrologue(game);
            }
            AwaitScene(game, "Character Select");
            if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
            game.Run(1.5);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("shell/menu {}", code));
        }));
    }
}

// The first launch changes music, quality and stick, then leaves by the back key; the second
// checks the stored values, the systems that use them and the controls that show them.
TEST(ShellJourney, SettingsCloseByTheBackKeyWhichThenOffersToQuitAndTheyHoldAtTheNextLaunch) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        ReachMenu(game);
        game.Screenshot("shell/menu");
        game.Tap("Top Bar/Settings");
        game.Run(0.5);
        const Ref<Slider> music = MusicSlider();
        const Rect travel = music->Self().Find("Travel")->GetComponent<RectTransform>()->ScreenRect();
        const Vec2 handle = game.Reach(music->Self().Find("Travel/Handle"));
        // Drags by the distance from the handle to the middle of its travel. With the middle at x
        // 640 and the handle at 800 that is -160, which should leave the slider near 0.5 wherever
        // it stood before.
        game.Drag(music->Self().Find("Travel/Handle"), {travel.Center().x - handle.x, 0});
        // Read before the switch is tapped, so that the check below can tell that the level has
        // changed.
        const int quality = StoredSettings::GetInt(QualityButton::qualityKey);
        game.Tap("Quality Switch");
        game.Tap("Stick");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("shell/settings changed");
        EXPECT_NEAR(music->Value(), 0.5f, 0.02f);
        // Noted as text for the second launch, which compares strings and so needs no knowledge of
        // which level the switch reached.
        install.Note("quality", std::to_string(StoredSettings::GetInt(QualityButton::qualityKey)));
        EXPECT_NE(install.Noted("quality"), std::to_string(quality));

        // The first press closes the settings window; with nothing of it left in sight, the second
        // one brings up the question about quitting.
        game.PressBack();
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("Music"));
        game.PressBack();
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Leave the lodge for now? The bears will still be here."));
        game.ExpectTidyText();
        game.Screenshot("shell/quit window");
        game.Tap("Quit Window/Yes");
        game.Step();
        EXPECT_TRUE(Application::IsQuitting());
    }));
    EXPECT_TRUE(install.Launch([&](Game& game) {
        ReachMenu(game);
        EXPECT_NEAR(StoredSettings::GetFloat(SettingsSystem::musicKey), 0.5f, 0.02f);
        EXPECT_EQ(std::to_string(StoredSettings::GetInt(QualityButton::qualityKey)), install.Noted("quality"));
        // Applied, not only kept: the mixer, the screen and the stick.
        EXPECT_NEAR(AudioMixer::Instance().Decibels(SettingsSystem::musicKey), SettingsSystem::ToDecibels(0.5f), 0.5f);
        EXPECT_EQ(std::to_string(Screen::Quality()), install.Noted("quality"));
        EXPECT_TRUE(AnalogController::dynamicAnalog);
        game.Tap("Top Bar/Settings");
        game.Run(0.5);
        EXPECT_NEAR(MusicSlider()->Value(), 0.5f, 0.02f);
        EXPECT_TRUE(World::Find("Stick")->GetComponent<Toggle>()->IsOn());
        game.Screenshot("shell/settings relaunched");
    }));
}

// Follows the muffin count through two days: starting from 20 it is 25 after the first claim,
// still 25 after a second tap on the same day, and 30 after the claim on the new day.
TEST(ShellJourney, TheDailyMuffinsComeOnceADayAndANewDayRefreshesTheMenu) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        ReachMenu(game);
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Daily Muffin");
        game.Run(0.1);
        const Ref<Button> ok = World::Find("Items Earned")->Find("Body/OK")->GetComponent<Button>();
        // The OK button refuses taps at first: it is still locked 0.1 seconds after the claim and
        // open by 0.55 seconds. Tapping it without this wait would leave the window standing.
        EXPECT_FALSE(ok->IsInteractable());
        game.Run(0.45);
        EXPECT_TRUE(ok->IsInteractable());
        game.ExpectTidyText();
        game.Screenshot("shell/daily muffins");
        EXPECT_EQ(World::Find("Items Earned")->Find("Body/List")->Children().size(), 1u);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 5);
        EXPECT_EQ(World::Find("Currencies")->At("Muffins/Amount").GetComponent<Label>()->Text(),
                  std::to_string(muffins + 5));
        game.Tap("Daily Muffin");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("Items Earned!"));
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 5);

        // The game's day begins at 17:00 UTC; the next sync of the server clock finds it.
        game.SkipTime(TimeSpan::FromHours(13));
        OnlineTime::RefreshTime(15);
        game.AwaitText("Date changed. The scene will refresh");
        game.Run(0.4);
        game.Screenshot("shell/date changed");
        game.Tap("Message/OK");
        // The menu that is about to reload already has the awaited scene name, so loading must be
        // seen to begin first. Without this the next wait could end on the old menu.
        game.RunUntil("the menu to open again", [] { return UIFunctions::IsLoading(); });
        AwaitScene(game, "Character Select");
        EXPECT_TRUE(game.Sees("Welcome to the lodge!"));
        game.Tap("Announcement Window/OK");
        game.Run(0.5);
        game.Tap("Daily Muffin");
        game.Run(0.6);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 10);
    }));
}
