/*
 * Checks how UIFunctions::ChangeMusic fades from one tune to the next, including requests made
 * during a fade. The fixture starts "title" on a source tagged BGM, and the tests run the game for
 * fractions of a second, then read the source's clip and volume.
 */
#include "app/navigation/UIFunctions.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/Game.h"

namespace {

class MusicChange : public BareGameTest {
protected:
    MusicChange() {
        music = game.SpawnXml(R"(<AudioSource name="BGM" tag="BGM" group="BGM" clip="music/title" loop="true" />)")
                    ->GetComponent<AudioSource>();
        music->Play();
    }

    Ref<AudioClip> Clip(const std::string& name) { return Assets::Load<AudioClip>("music/" + name); }

    Ref<AudioSource> music;
};

}  // namespace

TEST_F(MusicChange, FadesOutAndInToTheNewTuneAndCanGoBack) {
    UIFunctions::ChangeMusic(Clip("menu"));
    game.Run(0.35);
    EXPECT_EQ(music->Clip(), Clip("menu"));
    // Halfway through, the clip has already been swapped while the volume is still low. By 0.7
    // seconds it is full again.
    EXPECT_LT(music->Volume(), 0.5f);
    game.Run(0.35);
    EXPECT_FLOAT_EQ(music->Volume(), 1);
    EXPECT_TRUE(music->IsPlaying());

    UIFunctions::PrevMusic();
    game.Run(0.7);
    EXPECT_EQ(music->Clip(), Clip("title"));
}

TEST_F(MusicChange, AskingForThePlayingTuneDuringAFadeBringsItBack) {
    UIFunctions::ChangeMusic(Clip("menu"));
    game.Run(0.1);
    // After 0.1 seconds "title" is still fading out, so asking for it again must undo the change
    // to "menu".
    UIFunctions::ChangeMusic(Clip("title"));
    game.Run(0.4);
    EXPECT_EQ(music->Clip(), Clip("title"));
    EXPECT_FLOAT_EQ(music->Volume(), 1);
}

TEST_F(MusicChange, ASecondChangeCutsTheFirstShortAndPlaysItsOwnTune) {
    UIFunctions::ChangeMusic(Clip("menu"));
    game.Run(0.1);
    UIFunctions::ChangeMusic(Clip("chapter1"));
    game.Run(0.7);
    EXPECT_EQ(music->Clip(), Clip("chapter1"));
    EXPECT_FLOAT_EQ(music->Volume(), 1);
}

TEST_F(MusicChange, WithoutAMusicSourceSaysSo) {
    music->Self().Destroy();
    // Lets the destruction take effect before music is asked for.
    game.Step();
    game.errors.Expect("BGMobj not found");
    UIFunctions::ChangeMusic(Clip("menu"));
}
