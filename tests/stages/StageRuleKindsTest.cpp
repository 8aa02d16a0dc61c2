/*
 * Opens stages whose kind bends the usual rules and checks what each one changes in the live scene
 * and in the save: rewards, boss health, the hero on loan, props and music. A test opens a stage
 * by its id, lets the game run briefly so that the objects can act, and then reads them back. The
 * save, the chosen hero and the current stage are reached through statics, so the order of
 * openings within a test matters: a second opening shows what the first has left behind.
 */
#include "app/navigation/LoadingScreen.h"
#include "combat/player/PlayerController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/StageFixture.h"
#include "stages/bosses/BossController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"

namespace {

class StageRuleKinds : public StageFixture {
protected:
    // The row is dereferenced at once, so the id must already have one, either from the tables or
    // from an AddStageRows call made earlier in the test.
    void OpenStage(const std::string& id) { Open(*StageSave::GetStageData(id)); }

    /// The great bear, come onto the field ahead of the hero.
    static Ref<Unit> BringBoss() {
        // The bear is placed by hand at x = 20, so a test need not fight its way to the boss. Each
        // caller runs the game for 0.1 before it reads the health.
        const Ref<SceneObject> boss = Spawn(Assets::Load<SceneObject>("templates/enemies/davivezov"), Vec3(20, 0, 0));
        return boss->GetComponent<Unit>();
    }

    static float BossHealth(const StageData& row) {
        // The plain, untripled health. With a baseHealth of 100 it is 100 times the sheet's
        // multiplier, and the rush is expected to show 300 times that multiplier.
        return SHVAsset::Main().GetFromSheet<EnemyData>("davivezov")->healthMultiplier * static_cast<float>(row.baseHealth);
    }
};

}  // namespace

TEST_F(StageRuleKinds, ACaveFloorPaysItsFirstRewardsOnceOpensTheNextAndKeepsNoBestTime) {
    AddStageRows({Json::Object({{"id", "CVN-12"}, {"firstDrops", "gold;500"}})});
    // With 11 floors done, CVN-12 is the next one, so the first win lifts the count to 12.
    DataStorage::currentData->caveFloorsCompleted = 11;
    const int gold = DataStorage::currentData->gold;
    // The second pass wins the same floor again. The count must stay at 12 rather than reach 13,
    // and the gold, measured from before the loop, must grow by 500 in all and not by 1000.
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenStage("CVN-12");
        StageSpawner::instance->Win();
        game.Run(0.1);
        EXPECT_EQ(DataStorage::currentData->caveFloorsCompleted, 12);
        EXPECT_FALSE(DataStorage::currentData->stageResults.Contains("CVN-12"));
    }
    // The win's own first rewards stay away, so that the floor pays once, and once only.
    EXPECT_EQ(DataStorage::currentData->gold - gold, 500);
}

TEST_F(StageRuleKinds, TheBossRushTriplesTheBossCarriesWhatIsLeftOfItAndLeavesLaterBossesAlone) {
    AddStageRows({Json::Object({{"id", "RPS-9"}, {"stageType", "bossContinous"}, {"baseHealth", "100"}, {"segmentPercents", "1"}})});
    const StageData rush = *StageSave::GetStageData("RPS-9");
    OpenStage("RPS-9");
    Ref<Unit> boss = BringBoss();
    game.Run(0.1);
    EXPECT_FLOAT_EQ(boss->GetMaxHealth(), 3 * BossHealth(rush));
    EXPECT_FLOAT_EQ(boss->Health(), boss->GetMaxHealth());

    // A reference into the save, so what the game writes when the hero falls can be read through
    // the same name below.
    BossContinousSave& record = DataStorage::currentData->bossContinousSave;
    // The record is a share of the maximum and not a number of points: 0.4 brings the boss back at
    // 40 percent.
    record.bossHealth = 0.4f;
    OpenStage("RPS-9");
    boss = BringBoss();
    game.Run(0.1);
    EXPECT_FLOAT_EQ(boss->Health(), 0.4f * boss->GetMaxHealth());
    // A share other than the 0.4 that was loaded, so the check after the game over proves that the
    // record was written anew.
    boss->SetHealth(0.3f * boss->GetMaxHealth());
    PlayerController::Instance()->unit->AddHealth(-1e6f, "test");
    game.RunUntil("the game over", [] { return GameController::instance->IsGameOverShowing(); }, 5);
    EXPECT_FLOAT_EQ(record.bossHealth, 0.3f);
    EXPECT_EQ(record.usedCharacters, std::vector<std::string>{CharacterSelect::SelectedCharacter()->Name()});

    // A story stage's boss afterwards comes as it is.
    Open(Row(5));
    boss = BringBoss();
    game.Run(0.1);
    EXPECT_FLOAT_EQ(boss->GetMaxHealth(), BossHealth(Row(5)));
}

TEST_F(StageRuleKinds, ATrialLendsItsHeroWithHerKitAndLeavingTheStageGivesThePlayerHerOwnBack) {
    DataStorage::currentData->selectedCharacter = "Vovev";
    const std::string own = CharacterSelect::SelectedCharacter()->Name();
    OpenStage("TR-1");
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Zod");
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().level, 12);
    const std::vector<Ref<Weapon>>& weapons = PlayerController::Instance()->weapons;
    // An assertion that stops the test, because the lines below index the first three slots.
    ASSERT_GE(weapons.size(), 3u);
    EXPECT_EQ(weapons[0]->Id(), "melee_t2");
    EXPECT_EQ(weapons[1]->Id(), "gr_t2");
    EXPECT_EQ(weapons[1]->Level(), 4);
    EXPECT_EQ(weapons[2]->Id(), "ar_t3");
    EXPECT_FLOAT_EQ(PlayerController::Instance()->ultimateTrigger->SkillCharge(), 0.5f);

    // Opening another stage is enough to end the loan; no win or defeat has to come first.
    Open(Row(5));
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), own);
    EXPECT_FALSE(CharacterSelect::trialCharacter);
}

TEST_F(StageRuleKinds, OnTheRiverTheHeroRidesABoardAndEachBearStandsOnALilyPadInItsSwimRing) {
    OpenStage("SF-1");
    EXPECT_EQ(LoadingScreen::PendingLoads(), 0);
    EXPECT_TRUE(PlayerController::Instance()->Self().Find("Surf Board(Clone)"));
    game.RunUntil(
        "a bear",
        [] {
            // Each time the condition is asked, the hero is shifted 0.3 to the right, which
            // carries him on until the stage sends an enemy.
            PlayerController::Instance()->Self().SetPosition(
                PlayerController::Instance()->Self().Position() + Vec3(0.3f, 0, 0));
            return !GameController::Units(Alliance::enemy).empty();
        },
        30);
    game.Run(0.2);
    const SceneObject& bear = GameController::Units(Alliance::enemy).front()->Self();
    EXPECT_TRUE(bear.Find("Lily Pad(Clone)"));
    EXPECT_TRUE(bear.Find("Model/Armature/Body/Swim Ring")) << "the river's own brown bear";
}

TEST_F(StageRuleKinds, TheSackRaceIsRunInASackToTheRaceMusicAndTheSprintToTheStagesOwn) {
    OpenStage("Balap Karung-1");
    game.Run(1);
    EXPECT_TRUE(World::Find("Player")->At("Race Sack").IsActiveInHierarchy());
    // The race's field ends at 180 * 1.3 = 234.
    EXPECT_FLOAT_EQ(StageSpawner::GetBoundaries().max.x, 180 * 1.3f);
    const Ref<AudioSource> music = World::Find("BGM")->GetComponent<AudioSource>();
    EXPECT_EQ(music->Clip()->Name(), "running");

    OpenStage("SP-1");
    game.Run(1);
    EXPECT_FALSE(World::Find("Player")->At("Race Sack").IsActiveInHierarchy());
    EXPECT_NE(World::Find("BGM")->GetComponent<AudioSource>()->Clip()->Name(), "running");
}
