/*
 * Follows settings between the stored values, the systems they control and the window that edits
 * them. Some tests store values first and check that they take effect on start. Others tap and
 * drag in the window, then check both the stored value and the live one, since a change has to
 * reach both. The remaining ones cover the privacy notice, which is shown until accepted, and the
 * fit of the texts in each language.
 */
#include <cmath>

#include "app/language/LanguageController.h"
#include "app/settings/QualityButton.h"
#include "app/settings/SettingsSystem.h"
#include "combat/movement/AnalogController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Slider.h"
#include "support/Game.h"

using Settings = BareGameTest;

namespace {

float Decibels(std::string_view parameter) {
    return AudioMixer::Instance().Decibels(parameter);
}

// Puts the window on a canvas of its own, runs it for half a second and returns the page inside
// its frame, so that rows can be looked up by short paths.
Ref<SceneObject> SpawnSettingsWindow(Game& game) {
    const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
    const auto window = Spawn(Assets::Load<SceneObject>("templates/app/settings/Settings Window"), canvas);
    game.Run(0.5);
    return window->Find("Frame/Body/Page");
}

}  // namespace

TEST_F(Settings, StoredVolumesAndStickApplyWhenAScenesSystemStarts) {
    StoredSettings::SetFloat("BGM Vol", 0.5f);
    StoredSettings::SetFloat("SFX Vol", 0);
    StoredSettings::SetInt("dynamic analog", 1);
    game.SpawnXml(R"(<Object name="Settings"><SettingsSystem /></Object>)");
    game.Step();

    // The volume goes through the natural logarithm: 20 * ln(0.5) = -13.863. With the usual base
    // 10 it would be -6.02.
    EXPECT_NEAR(Decibels("BGM Vol"), -13.863f, 0.001f);
    // The logarithm has no value at zero, so a volume of 0 has to end at or below the mixer's
    // silent level.
    EXPECT_LE(Decibels("SFX Vol"), AudioMixer::silentDecibels);
    // Nothing was stored for the voices, so they stay at 0 decibels, which is full volume.
    EXPECT_EQ(Decibels("Voice Vol"), 0);
    EXPECT_TRUE(AnalogController::dynamicAnalog);
}

TEST_F(Settings, TheWindowShowsTheStoredValuesAndStoresWhatThePlayerChanges) {
    const auto page = SpawnSettingsWindow(game);
    const auto slider = [&](const char* row) { return page->At(row).At("Volume").GetComponent<Slider>(); };
    // The voices play at full volume, while their slider starts lower.
    EXPECT_EQ(slider("Music")->Value(), 1);
    EXPECT_FLOAT_EQ(slider("Voice")->Value(), 0.8f);
    EXPECT_EQ(Decibels("Voice Vol"), 0);
    // Opening the window only shows the default. If it stored the slider's 0.8, the voices would
    // become quieter without the player touching anything.
    EXPECT_FALSE(StoredSettings::Has("Voice Vol"));

    // The distance is far more than the slider's length, so the handle stops at its left end and
    // the value is exactly 0.
    game.Drag("Voice/Volume/Handle", Vec2(-2000, 0));
    // The fallback of 1 differs from the expected 0, so a key that was never written cannot pass.
    // The second stick check below does the same.
    EXPECT_EQ(StoredSettings::GetFloat("Voice Vol", 1), 0);
    EXPECT_LE(Decibels("Voice Vol"), AudioMixer::silentDecibels);

    game.Tap("Stick");
    EXPECT_EQ(StoredSettings::GetInt("dynamic analog"), 1);
    EXPECT_TRUE(AnalogController::dynamicAnalog);
    game.Tap("Stick");
    EXPECT_EQ(StoredSettings::GetInt("dynamic analog", 1), 0);
    EXPECT_FALSE(AnalogController::dynamicAnalog);
}

TEST_F(Settings, TheQualitySwitchAlternatesBetweenLowAt30AndHighAt60) {
    StoredSettings::SetInt("quality", 2);
    // Applies the stored level without the window: 2 goes with a cap of 30 frames, 3 with 60.
    QualityButton::Init();
    EXPECT_EQ(Screen::Quality(), 2);
    EXPECT_EQ(Screen::FrameCap(), 30);

    const auto page = SpawnSettingsWindow(game);
    // The handle's height shows the state: below the middle for low quality, above it for high. It
    // is looked up anew on each call, so it reflects the latest tap.
    const auto handleY = [&] {
        return page->At("Options/Graphics/Quality Switch/Handle").GetComponent<RectTransform>()->AnchoredPosition().y;
    };
    EXPECT_LT(handleY(), 0);

    game.Tap("Quality Switch");
    EXPECT_EQ(Screen::Quality(), 3);
    EXPECT_EQ(Screen::FrameCap(), 60);
    EXPECT_EQ(StoredSettings::GetInt("quality"), 3);
    EXPECT_GT(handleY(), 0);
    game.Tap("Quality Switch");
    EXPECT_EQ(Screen::Quality(), 2);
    EXPECT_EQ(StoredSettings::GetInt("quality"), 2);
}

TEST_F(Settings, ThePrivacyNoticeStaysAwayOnceAccepted) {
    const auto spawnNotice = [&] {
        const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
        Spawn(Assets::Load<SceneObject>("templates/app/settings/Privacy Notice"), canvas);
        game.Run(0.5);
        return canvas;
    };
    const auto first = spawnNotice();
    EXPECT_TRUE(game.Sees("By playing you accept"));
    game.Tap("Accept");
    game.Run(0.5);
    EXPECT_FALSE(game.Sees("By playing you accept"));
    EXPECT_EQ(StoredSettings::GetInt("Privacy Policy"), 1);
    // Removes the first canvas, so the last check can only see what the second notice shows.
    first->DestroyNow();

    spawnNotice();
    EXPECT_FALSE(game.Sees("By playing you accept"));
}

TEST(SettingsLanguages, TheWindowAndTheNoticeFitInEveryLanguage) {
    Game game{Game::NoScene()};
    game.AwaitData();
    for (const LanguageType language : EnumValues<LanguageType>()) {
        // Set before the windows are spawned, so that they are built with this language's texts.
        LanguageController::SetLanguage(language);
        const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
        for (const char* window : {"Settings Window", "Privacy Notice"}) {
            const auto shown =
                Spawn(Assets::Load<SceneObject>(fmt::format("templates/app/settings/{}", window)), canvas);
            game.Run(0.5);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("settings/{} {}", window, EnumName(language)));
            // Each window goes before the next appears, so the text check and the screenshot cover
            // one window at a time.
            shown->DestroyNow();
        }
        canvas->DestroyNow();
    }
}
