/*
 * Tests which sounds start, by looking at what the mixer is playing rather than at recorded
 * samples. Voice lines built by `Line` go through an `AudioPlayer`, then the manager is asked
 * directly, and last, taps on controls make the sounds. Several checks need silence first, because
 * a sound still playing would look like a new one.
 */
#include "app/audio/AudioClipSO.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/controls/Button.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameAudio : public BareGameTest {
protected:
    static std::vector<std::string> Sounding() {
        std::vector<std::string> names;
        for (const Playback& playback : AudioMixer::Instance().Playing()) names.push_back(playback.clip->Name());
        return names;
    }

    // The line has a single clip, so the name that will be heard is known.
    static std::shared_ptr<AudioClipSO> Line(const std::string& name, int priority, float sameAudioDelay) {
        auto line = MakeAsset<AudioClipSO>();
        line->audioClips = {Assets::Load<AudioClip>("sounds/voices/vovev/" + name)};
        line->priority = priority;
        line->sameAudioDelay = sameAudioDelay;
        return line;
    }

    void AwaitSilence() {
        game.RunUntil("silence", [] { return Sounding().empty(); });
    }
};

}  // namespace

TEST_F(GameAudio, AVoiceLineWaitsForItsDelayAndForMoreImportantLines) {
    const auto player = SceneObject::Create("Voice")->AddComponent<AudioPlayer>();
    const auto dodge = Line("dodge", 1, 2);
    const auto ultimate = Line("ultimate", 3, 0);

    player->Play(dodge.get());
    EXPECT_THAT(Sounding(), ElementsAre("dodge"));
    game.Run(1.5);
    player->Play(dodge.get());
    // Only 1.5 of the 2 seconds have passed, so the line is refused. The empty list also shows
    // that the first playing has ended.
    EXPECT_THAT(Sounding(), IsEmpty());
    game.Run(0.6);
    player->Play(dodge.get());
    // 1.5 + 0.6 = 2.1 seconds after the first playing, the delay is over.
    EXPECT_THAT(Sounding(), ElementsAre("dodge"));

    // This lets the delay of `dodge` run out again, so that only the priority, 1 against 3, can
    // hold it back below.
    game.Run(2.1);
    player->Play(ultimate.get());
    player->Play(dodge.get());
    EXPECT_THAT(Sounding(), ElementsAre("ultimate"));
    AwaitSilence();
    player->Play(dodge.get());
    EXPECT_THAT(Sounding(), ElementsAre("dodge"));
}

TEST_F(GameAudio, TheManagerPlaysInTheChannelThatIsAskedFor) {
    Spawn(Assets::Load<SceneObject>("templates/app/audio/Audio Manager"));
    AudioManager::Play(nullptr);
    AudioManager::PlayRandomClip({});
    AudioManager::Play(Assets::Load<AudioClip>("sounds/ui/coin"), 1.5f, AudioType::Voice);

    const auto playing = AudioMixer::Instance().Playing();
    // Neither the missing clip nor the empty list may add a sound, so the one entry is the coin.
    // The assertion also guards the indexing below.
    ASSERT_EQ(playing.size(), 1);
    EXPECT_EQ(playing[0].group, AudioGroup::Voice);
    EXPECT_EQ(playing[0].pitch, 1.5f);
}

TEST_F(GameAudio, TogglesClickWhenTheyTurnOnAndButtonsEvenAsTheyVanish) {
    const auto screen = game.SpawnXml(R"(<Canvas name="Screen">
        <Toggle name="Switch" anchor="left" /><Button name="Leave" /></Canvas>)");
    game.Step(3);
    game.Tap("Switch");
    EXPECT_THAT(Sounding(), ElementsAre("click"));
    // Without this, the click of turning on could still be heard when turning off is checked.
    AwaitSilence();
    game.Tap("Switch");
    EXPECT_THAT(Sounding(), IsEmpty());

    // The handler destroys the whole screen, button included, during the tap, so the click must
    // not depend on the button staying alive.
    screen->At("Leave").GetComponent<Button>()->onClick.Replace(screen, [screen] { screen->DestroyNow(); });
    game.Tap("Leave");
    EXPECT_THAT(Sounding(), ElementsAre("click"));
}
