/*
 * Tests the recorded voices and the music as assets and as sound. The first test reads the heroes'
 * data only; the other two play through an `AudioSource`, step the game, collect what a loopback
 * device records and measure its level with `Decibels`.
 */
#include <numeric>

#include "app/audio/AudioClipSO.h"
#include "app/audio/AudioPlayer.h"
#include "app/settings/SettingsSystem.h"
#include "platform/assets/AssetFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "progression/characters/CharacterInfo.h"
#include "support/Game.h"

using Voices = BareGameTest;

namespace {

std::vector<Ref<AudioClipSO>> VoicesOf(const CharacterInfo& hero) {
    return {hero.startVoice,     hero.ultimateVoice, hero.dodgeVoice, hero.damagedVoice, hero.pickUpItemVoice,
            hero.highComboVoice, hero.lowHealth,     hero.loseVoice,  hero.victoryVoice};
}

// The mean of the squares in decibels, where a constant 1 gives 0 and a constant 0.1 gives 10 *
// log10(0.01) = -20. Silence gives minus infinity and an empty recording gives NaN, so both fail a
// check for being louder than -40. The 0.0 makes the sum run in double.
float Decibels(const std::vector<float>& samples) {
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

}  // namespace

TEST_F(Voices, EveryHeroHasNineLinesOfHerOwn) {
    // Paths from all heroes go into one set, so a clip used twice, by one hero or by two, counts
    // once and lowers the total.
    std::set<std::string> clips;
    for (const char* name : {"Vovev", "Zod", "Vuvoru", "Rado", "Vazad"}) {
        const Ref<CharacterInfo> hero = Assets::Load<CharacterInfo>(std::string("heroes/") + name);
        for (const Ref<AudioClipSO>& line : VoicesOf(*hero)) {
            // Asserted, because the loop below would otherwise go through a line that is not
            // there.
            ASSERT_TRUE(line) << name;
            ASSERT_FALSE(line->audioClips.empty()) << name;
            for (const Ref<AudioClip>& clip : line->audioClips) clips.insert(clip->Path());
        }
        // Beaten or winning, she is heard over anything else that she says.
        EXPECT_GT(hero->victoryVoice->priority, hero->dodgeVoice->priority) << name;
        EXPECT_GT(hero->loseVoice->priority, hero->damagedVoice->priority) << name;
        EXPECT_GT(hero->dodgeVoice->sameAudioDelay, 0) << name;
    }
    // Five heroes with nine lines make 45 lines, so 55 different clips mean that some lines choose
    // among several.
    EXPECT_EQ(clips.size(), 55);
}

TEST_F(Voices, ALineIsHeardOnTheVoiceChannelAtTheVolumeThatTheSettingsGive) {
    const auto device = AudioDevice::OpenLoopback();
    // Records one frame's worth of sound after each step, so that the recording keeps pace with
    // the game's time.
    const auto listen = [&](float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < seconds * Game::framesPerSecond; ++frame) {
            game.Step();
            std::ranges::copy(device->Record(1.0f / Game::framesPerSecond), std::back_inserter(heard));
        }
        return heard;
    };
    const Ref<SceneObject> speaker = SceneObject::Create("Voice Player");
    speaker->AddComponent<AudioSource>()->SetGroup(AudioGroup::Voice);
    const Ref<AudioPlayer> player = speaker->AddComponent<AudioPlayer>();
    const Ref<CharacterInfo> vovev = Assets::Load<CharacterInfo>("heroes/Vovev");

    player->Play(vovev->victoryVoice);
    // The level at the initial setting is the reference for the second playing, so it must first
    // be shown to be more than silence.
    const float full = Decibels(listen(1.5f));
    EXPECT_GT(full, -40);
    SettingsSystem::ApplyVolume(SettingsSystem::voiceKey, 0.5f);
    player->Play(vovev->victoryVoice);
    // Half the setting leaves about a fifth of the amplitude, as 10^(-13.86 / 20) is about 0.2.
    // Halving the amplitude itself would cost only about 6 decibels.
    EXPECT_NEAR(Decibels(listen(1.5f)), full - 13.86f, 0.2f);
}

TEST_F(Voices, EveryTuneIsHeardWithoutClippingForHalfAMinuteBeforeItLoops) {
    const std::vector<std::string> tunes = AssetFiles::List("music", ".abc");
    // Without a minimum, an empty list would pass the loop below unchecked.
    EXPECT_GE(tunes.size(), 3);
    const auto device = AudioDevice::OpenLoopback();
    const Ref<AudioSource> music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    music->SetGroup(AudioGroup::BGM);
    for (const std::string& path : tunes) {
        const Ref<AudioClip> tune = Assets::Load<AudioClip>(path);
        // The length comes from the clip; only the first three seconds are played and recorded.
        EXPECT_GE(tune->Length(), 30) << path;
        music->SetClip(tune);
        music->Play();
        std::vector<float> heard;
        for (int frame = 0; frame < 3 * Game::framesPerSecond; ++frame) {
            game.Step();
            std::ranges::copy(device->Record(1.0f / Game::framesPerSecond), std::back_inserter(heard));
        }
        EXPECT_GT(Decibels(heard), -40) << path;
        EXPECT_LT(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); }), 1) << path;
        music->Stop();
    }
}
