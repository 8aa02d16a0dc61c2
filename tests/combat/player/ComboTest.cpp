/*
 * Tests what a long combo does to the hero's voice and face. Hits are added directly to her Combo
 * component, and after a step the tests look at the clips playing in the AudioMixer and at the
 * sprite of her expression. The voice belongs to the fiftieth hit alone, while the strained face
 * lasts beyond it.
 */
#include <gtest/gtest.h>

#include "app/audio/AudioClipSO.h"
#include "combat/player/Combo.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/StageFixture.h"

namespace {

using HighCombo = StageFixture;

/// Voices of the high-combo line that are playing.
int HighComboVoices() {
    // The line may hold several clips, so a playing voice counts if its clip is any one of them.
    const Ref<AudioClipSO> line = CharacterSelect::SelectedCharacter()->highComboVoice;
    return static_cast<int>(std::ranges::count_if(AudioMixer::Instance().Playing(), [&](const Playback& playing) {
        return std::ranges::find(line->audioClips, playing.clip) != line->audioClips.end();
    }));
}

}  // namespace

TEST_F(HighCombo, TheFiftiethHitSpeaksOnceAndLongerCombosKeepTheStrainedFace) {
    StageData row = Row(3);
    row.enemyCount = 0;
    Open(row);
    Combo& combo = *PlayerController::Instance()->GetComponent<Combo>();
    const Ref<SpriteRenderer> face = PlayerController::Instance()
                                         ->Self()
                                         .At("Model/Armature/Spine1/Spine2/Head/Expression")
                                         .GetComponent<SpriteRenderer>();
    // Stops one short of fifty, to show that neither voice nor face comes early.
    for (int hit = 0; hit < 49; ++hit) combo.AddCombo();
    game.Step();
    EXPECT_EQ(HighComboVoices(), 0);
    EXPECT_THAT(face->GetSprite()->Name(), testing::Not(testing::HasSubstr("attackLong")));
    combo.AddCombo();
    game.Step();
    EXPECT_EQ(HighComboVoices(), 1) << "the fiftieth speaks";
    EXPECT_THAT(face->GetSprite()->Name(), testing::HasSubstr("attackLong"));
    // Past the line's own wait before it may be said again, so that only the count keeps it quiet.
    game.Run(5);
    combo.AddCombo();
    game.Step();
    // Zero also requires that the voice of the fiftieth hit has ended during the 5 s run.
    EXPECT_EQ(HighComboVoices(), 0) << "the fifty-first keeps quiet";
    EXPECT_THAT(face->GetSprite()->Name(), testing::HasSubstr("attackLong"));
    EXPECT_TRUE(World::Find("Stage HUD/Controls/Combat Controls/Combo")->IsActiveInHierarchy());
}
