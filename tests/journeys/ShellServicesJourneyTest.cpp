/*
 * Checks the shell together with the services around it: downloaded content, cached pictures, the
 * mail link for bug reports, sound, screen quality and language. The tests launch the game twice
 * on one Install, the first time to change or fetch something and the second to see that it
 * lasted. Faults set on the game's service hold a download still or take the service down. What
 * the second launch or the code after a launch needs is carried over as noted text.
 */
#include "app/audio/AudioManager.h"
#include "app/remote/TextureCache.h"
#include "app/settings/QualityButton.h"
#include "app/settings/SettingsSystem.h"
#include "combat/movement/AnalogController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Screen.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "service/Service.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestContent.h"

using Journeys::AwaitScene;

namespace {

constexpr const char* newsPicture = "local://pictures/events/honey_picnic.png";

/// The text that a mail link stands for.
std::string Unescaped(const std::string& link) {
    std::string text;
    for (size_t i = 0; i < link.size(); ++i) {
        // Takes an escape only when two characters follow the percent sign, so a cut-off one at
        // the end is copied as it stands. In "a%20b" the digits "20" give 32, a space; the index
        // moves on by two and the loop's own step brings it to "b". Digits that are not
        // hexadecimal make std::stoi throw.
        if (link[i] == '%' && i + 2 < link.size()) {
            text += static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += link[i];
        }
    }
    return text;
}

/// Opens the newest entry of the open announcement window, and gives its picture once that has arrived.
Ref<Image> OpenNewestNews(Game& game) {
    game.Tap("Announcement Window/Entry");
    // The entry opens before its picture is there, so the wait is for a thumbnail that has a
    // sprite, not merely for the image object.
    game.RunUntil("the news picture", [] {
        const Ref<SceneObject> thumbnail = World::Find("Announcement Window")->Find("Frame/Body/Page/List");
        for (const Ref<Image>& image : thumbnail->GetComponentsInChildren<Image>()) {
            if (image->Name() == "Thumbnail" && image->GetSprite()) return true;
        }
        return false;
    });
    game.Run(1);
    for (const Ref<Image>& image : World::FindComponents<Image>()) {
        // Other images may share the name while hidden, so the one given back must also be active.
        // Null means that none is showing, which the callers assert against.
        if (image->Name() == "Thumbnail" && image->Self().IsActiveInHierarchy()) return image;
    }
    return nullptr;
}

}  // namespace

TEST(ShellJourney, OfferedContentDownloadsOnTheWayInAndTheNewsPictureShowsOffline) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        TestContent content(game.GetService(), 1'500'000);
        // Set before the title is left, so that the bundle request hangs and the progress text can
        // be caught at 0%. Clearing the fault further down lets the download finish.
        game.GetService().SetFault(Service::Fault::hang, "/content/bundles/");
        // Keeps the link as a note instead of opening it, so that it can be examined after the
        // launch.
        Device::UseUrlOpener([&](const std::string& url) {
            install.Note("mail", url);
            return true;
        });
        Journeys::LeaveTitle(game);

        game.AwaitText("Download asset 1.5 MB?");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("shell/download question");
        game.Tap("Yes");
        game.AwaitText("0% (0 B/1.5 MB)");
        game.Run(0.5);
        game.Screenshot("shell/download progress");
        game.GetService().SetFault(Service::Fault::none);
        game.AwaitText("Download completed!");
        game.Run(0.5);
        game.Screenshot("shell/download completed");
        game.Tap("OK");
        AwaitScene(game, "Character Select");
        EXPECT_TRUE(DataFolder::Exists("Remote Content/forest-extra.pak"));

        EXPECT_TRUE(game.Sees("Honey Picnic"));
        const Ref<Image> picture = OpenNewestNews(game);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(TextureCache::Textures().Find(newsPicture));
        game.ExpectTidyText();
        game.Screenshot("shell/news");
        game.Tap("Announcement Window/OK");
        // Taps through the steps that follow the news window until Next is no longer offered, with
        // a longer wait before the first look.
        for (game.Run(1.5); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");

        game.Tap("Bug Report");
        // The opener refers to this test's install, so it is taken out before the launch ends.
        Device::UseUrlOpener({});
        // Ticks are noted so that the next launch can show that the cached picture was used again,
        // later than this.
        install.Note("last use", std::to_string(TextureCache::Textures().Find(newsPicture)->lastUse.Ticks()));
    }));
    const std::string mail = Unescaped(install.Noted("mail"));
    EXPECT_TRUE(mail.starts_with("mailto:support@wildmarch.example?subject=Report Bug&body=Explain the bug here:"))
        << mail;
    EXPECT_NE(mail.find("\nGame version: "), std::string::npos) << mail;
    EXPECT_NE(mail.find("\nSystem Memory: "), std::string::npos) << mail;
    EXPECT_NE(mail.find("ID: "), std::string::npos) << mail;
    // A break escaped twice would be "%250A" in the link and "%0A" after one decoding, so none may
    // be left here.
    EXPECT_EQ(mail.find("%0A"), std::string::npos) << "each line break is escaped once";

    EXPECT_TRUE(install.Launch([&](Game& game) {
        // With the service down from the start, the news picture has to come from what the first
        // launch stored. The two errors allowed below are expected in that state.
        game.GetService().SetFault(Service::Fault::down);
        game.errors.Allow("Transferred a partial file");
        game.errors.Allow("Can't connect to server");
        Journeys::ReachMenu(game);
        game.Tap("News");
        game.Run(0.5);
        const Ref<Image> picture = OpenNewestNews(game);
        ASSERT_TRUE(picture);
        // Served from "TexturesCache.dat", which marks the use, rather than from the install's own copy.
        EXPECT_GT(TextureCache::Textures().Find(newsPicture)->lastUse.Ticks(), std::stoll(install.Noted("last use")));
        game.Screenshot("shell/news offline");
    }));
}

TEST(ShellJourney, TheSettingsApplyAtTheNextLaunch) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Top Bar/Settings");
        game.Run(0.5);
        // The drag is far longer than the slider, so the handle ends at the left stop and the
        // volume at its lowest. The next launch therefore expects silence or less from the mixer.
        game.Drag("Sound Effects/Volume/Travel/Handle", {-2000, 0});
        game.Tap("Stick");
        game.Tap("Quality Switch");
        install.Note("quality", std::to_string(Screen::Quality()));
        game.Run(0.5);
        game.Screenshot("shell/settings");
    }));
    EXPECT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_LE(AudioMixer::Instance().Decibels(SettingsSystem::soundEffectKey), AudioMixer::silentDecibels);
        // The music slider was left alone, so its group must still play at 0 decibels; this would
        // show a volume applied to the wrong group.
        EXPECT_EQ(AudioMixer::Instance().Decibels(SettingsSystem::musicKey), 0);
        EXPECT_TRUE(AnalogController::dynamicAnalog);
        EXPECT_EQ(std::to_string(Screen::Quality()), install.Noted("quality"));
        EXPECT_EQ(Screen::FrameCap(), Screen::Quality() == 3 ? 60 : 30);

        // The scene's one-shot channels play in their own groups, which the settings set.
        AudioManager::Play(Assets::Load<AudioClip>("sounds/voices/zod/victory"), 1, AudioType::Voice);
        AudioManager::Play(Assets::Load<AudioClip>("sounds/ui/coin"), 1, AudioType::SFX);
        std::vector<AudioGroup> sounding;
        for (const Playback& playback : AudioMixer::Instance().Playing()) {
            // Looping playbacks such as background sound are left out. Other one-shots may be
            // sounding too, hence the superset check below.
            if (!playback.loop) sounding.push_back(playback.group);
        }
        EXPECT_THAT(sounding, testing::IsSupersetOf({AudioGroup::Voice, AudioGroup::SFX}));
    }));
}

// Chooses Portuguese on the first launch only, then looks for it in the stored setting, the
// settings window and the news.
TEST(ShellJourney, TheChosenLanguageHoldsInTheSettingsAndThePopUpsAfterARelaunch) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        game.AwaitText("Português");
        game.Tap("Português");
        Journeys::ReachMenu(game);
    }));
    EXPECT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(StoredSettings::GetString("language"), "PT");
        game.Tap("Top Bar/Settings");
        game.Run(0.5);
        for (const char* label : {"Configurações", "Música", "Efeitos sonoros", "Vozes", "Direcional flutuante"}) {
            EXPECT_TRUE(game.Sees(label)) << label;
        }
        game.ExpectTidyText();
        game.Screenshot("shell/settings PT");
        game.PressBack();
        game.Run(0.5);
        game.Tap("Notícias");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Piquenique de Mel"));
        game.ExpectTidyText();
        game.Screenshot("shell/news PT");
    }));
}
