/*
 * Plays clips through the mixer and checks play state, voice limits and, with a loopback device,
 * the sound itself. The first fixture works without a device, so there playback can be followed
 * just by its state; the second records the output and measures its level in decibels. Time passes
 * only through game.Step and game.Run, which makes the positions predictable. The clips are real
 * assets, so level limits such as -35 or -50 depend on those recordings.
 */
#include <limits>
#include <numeric>

#include "platform/assets/AssetFiles.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VorbisReader.h"
#include "support/Game.h"

namespace {

// Ten times the logarithm of the mean square: a constant 1 gives 0 dB and a constant 0.1 gives -20
// dB. Pure silence gives minus infinity, which passes the checks for less than -120. An empty list
// gives NaN, which fails every comparison.
float Decibels(const std::vector<float>& samples) {
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

class AudioTest : public BareGameTest {
protected:
    AudioMixer& mixer = AudioMixer::Instance();
    Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    Ref<AudioClip> growl = Assets::Load<AudioClip>("sounds/combat/bear_growl");
    Ref<AudioClip> tune = Assets::Load<AudioClip>("music/chapter1");
};

/// With a device that the test can hear.
class LoopbackTest : public AudioTest {
protected:
    // Records one frame's worth of sound after each step, so that game and device advance
    // together. The samples of the two ears alternate.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < seconds * Game::framesPerSecond; ++frame) {
            game.Step();
            std::ranges::copy(device->Record(1.0f / Game::framesPerSecond), std::back_inserter(heard));
        }
        return heard;
    }

    // The mean covers the full two seconds, including any silence after the clip, so compare the
    // result only with levels taken the same way.
    float LevelOfGrowl(AudioGroup group) {
        source->PlayOneShotIn(group, growl);
        return Decibels(Listen(2));
    }

    // Declared in the derived fixture, so it opens after the source and clips exist and closes
    // before they go.
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
};

TEST_F(AudioTest, PlayStateFollowsRealTimeAndPitchWithoutADevice) {
    // Game time stands still, yet the clip must run on, since playback follows real time.
    Time::SetScale(0);
    source->SetClip(growl);
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the clip takes half its length. This stops 0.05 s before the end, and the 0.1 s
    // run after the pause passes it by as much.
    game.Run(growl->Length() / 2 - 0.05);
    EXPECT_TRUE(source->IsPlaying());

    Application::SetPaused(true);
    // The five paused seconds must not count, or the clip would be over.
    game.Run(5);
    Application::SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ResumesFromAPositionAndLoops) {
    source->SetClip(tune);
    source->SetLoop(true);
    source->SetPlayPosition(tune->Length() - 1);
    source->Play();
    game.Run(3);
    // One second is left before the seam, so three seconds of play end at 2.
    EXPECT_NEAR(source->PlayPosition(), 2, 0.05f);
    source->SetPlayPosition(10);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayPosition(), 10);
    // Play on a source that is already playing starts over from 0, unlike the first Play above,
    // which began at the position set beforehand.
    source->Play();
    EXPECT_EQ(source->PlayPosition(), 0);
}

TEST_F(AudioTest, TheClipEndsWithItsObjectButAOneShotSoundsOn) {
    const auto music =
        game.SpawnXml(R"(<Object name="Music"><AudioSource clip="music/menu" playOnEnable="true"/></Object>)");
    music->GetComponent<AudioSource>()->PlayOneShot(growl);
    EXPECT_EQ(mixer.Playing().size(), 2);
    music->Destroy();
    // Destroy takes effect with the step, not at the call.
    game.Step();
    ASSERT_EQ(mixer.Playing().size(), 1);
    EXPECT_TRUE(mixer.Playing()[0].clip == growl);
}

TEST_F(AudioTest, AFloodOfEffectsIsLimitedAndSparesTheMusic) {
    source->SetClip(tune);
    source->SetGroup(AudioGroup::BGM);
    source->Play();
    // Ten shots exceed the limit for one clip; the extra 1 in the expected count is the music.
    for (int i = 0; i < 10; ++i) source->PlayOneShotIn(AudioGroup::SFX, growl);
    EXPECT_EQ(mixer.Playing().size(), 1 + AudioMixer::mostVoicesOfOneClip);
    // One shot of every effect then fills the mixer up to its overall limit, and the music must
    // not be the voice that gives way.
    for (const std::string& path : AssetFiles::List("sounds", ".ogg")) {
        source->PlayOneShotIn(AudioGroup::SFX, Assets::Load<AudioClip>(path));
    }
    EXPECT_EQ(mixer.Playing().size(), AudioMixer::mostVoices);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
    // Begins with the mark of an Ogg file, so a look at the first four bytes does not reveal the
    // damage.
    game.WriteAsset("sounds/broken.ogg", "OggS, but no more");
    EXPECT_THAT([] { Assets::Load<AudioClip>("sounds/broken"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.ogg")));
}

TEST_F(AudioTest, EveryEffectKnowsItsLengthAndNoneClips) {
    const auto paths = AssetFiles::List("sounds", ".ogg");
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        VorbisReader reader(*AssetFiles::Locate(path + ".ogg"));
        const auto samples = reader.Read(60);
        // Length times rate matches the number of samples only if the file has one channel and
        // Read returned it whole.
        EXPECT_NEAR(Assets::Load<AudioClip>(path)->Length() * reader.Rate(), samples.size(), 1) << path;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Compared as int, because 32768, the negated lowest 16-bit sample, does not fit 16 bits.
        EXPECT_LT(std::max<int>(-lowest, highest), 32000) << path;
    }
}

TEST_F(LoopbackTest, ASoundIsHeardAtTheLevelThatItsGroupSets) {
    const float full = LevelOfGrowl(AudioGroup::SFX);
    EXPECT_GT(full, -35);

    mixer.SetDecibels("SFX Vol", -13.86f);
    mixer.SetDecibels("Voice Vol", -30);
    mixer.SetDecibels("BGM Vol", -std::numeric_limits<float>::infinity());
    EXPECT_NEAR(LevelOfGrowl(AudioGroup::SFX), full - 13.86f, 0.1f);
    EXPECT_NEAR(LevelOfGrowl(AudioGroup::Voice), full - 30, 0.1f);
    EXPECT_LT(LevelOfGrowl(AudioGroup::BGM), -120);
    // The group none is untouched by the three volumes set above.
    EXPECT_NEAR(LevelOfGrowl(AudioGroup::none), full, 0.1f);

    source->PlayOneShotIn(AudioGroup::none, growl);
    // Two equal clips started together would add up to about 6 dB more if simply summed.
    EXPECT_NEAR(LevelOfGrowl(AudioGroup::none), full, 0.1f) << "two at once are no louder than one";
}

TEST_F(LoopbackTest, MusicStreamsOverItsSeamThroughAReleaseAndFadesOut) {
    source->SetClip(tune);
    source->SetLoop(true);
    source->SetPlayPosition(tune->Length() - 1);
    source->Play();
    // Fifty tenths cover the seam after one second. Each is measured alone, as a short gap would
    // vanish in a longer mean.
    for (int i = 0; i < 50; ++i) {
        EXPECT_GT(Decibels(Listen(0.1f)), -50) << "after " << i << " tenths of a second";
        Assets::ReleaseUnused();
    }
    source->Fade(0, 0.3f);
    // Lets the 0.3 s fade finish with a tenth to spare before silence is expected.
    Listen(0.4f);
    EXPECT_LT(Decibels(Listen(0.1f)), -120);
}

TEST_F(LoopbackTest, ASoundAtAPositionComesFromThatSideOfTheScreen) {
    // Away from the origin, so the side has to be judged relative to the camera: the sounds lie at
    // x 92 and 108.
    game.SpawnXml(R"(<Camera name="Camera" position="100 0 -10" />)");
    for (const float side : {-1.0f, 1.0f}) {
        AudioSource::PlayAt(growl, {100 + 8 * side, 0, 0});
        std::vector<float> ears[2];
        for (size_t i = 0; const float sample : Listen(2)) ears[i++ % 2].push_back(sample);
        // Multiplying by side lets one check serve both: on the left, right minus left is negative
        // and becomes positive.
        EXPECT_GT((Decibels(ears[1]) - Decibels(ears[0])) * side, 3);
    }
}

TEST_F(LoopbackTest, ALongFrameDoesNotCutAnEffectShort) {
    source->PlayOneShot(Assets::Load<AudioClip>("sounds/ui/error"));
    // Run records nothing, so the mixer has finished the voice while its sound still waits in the
    // device.
    game.Run(1);
    EXPECT_TRUE(mixer.Playing().empty());
    EXPECT_GT(Decibels(Listen(0.2f)), -35);
}

}  // namespace
