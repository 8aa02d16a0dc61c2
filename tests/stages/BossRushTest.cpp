/*
 * Plays boss-rush attempts against the one record in the current save that carries the rush from
 * attempt to attempt. A test first seeds that record, then opens a stage, which takes a chance and
 * may start the series afresh, then brings in the boss, whose health starts from the recorded
 * share. Defeat or victory writes the record again, and the checks read it there. The last test
 * needs no stage: it raises the change of day by hand.
 */
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/save/SaveDataSecure.h"
#include "data/time/OnlineTime.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/StageFixture.h"
#include "stages/bosses/DavivezovController.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/run/GameController.h"

namespace {

/// Boss-rush stages played in the stage scene, with the boss brought onto the field at once.
class BossRush : public StageFixture {
protected:
    /// A stage of the rush at that rank, with no bears but its boss.
    static StageData RushRow(int rank) {
        // Ranks count from 0 and the ids from 1, so rank 1 is "RPS-2". The row is a copy, so
        // emptying it of bears leaves the stage table as it is for other tests.
        StageData row = *StageSave::GetStageData(fmt::format("RPS-{}", rank + 1));
        row.enemyCount = 0;
        return row;
    }

    /// Brings Davivezov in as a stage's boss comes, a little ahead of the hero.
    Ref<Unit> SpawnBoss() {
        const Ref<SceneObject> boss = Spawn(Assets::Load<SceneObject>("templates/enemies/davivezov"),
                                            PlayerController::Instance()->Self().Position() + Vec3(14, 0, 0));
        // Two frames pass before the unit is handed out, as callers read its health at once.
        game.Step(2);
        return boss->GetComponent<Unit>();
    }

    // Looked up through currentData at each call, so no test holds on to a record from before a
    // stage was opened.
    static BossContinousSave& Record() { return DataStorage::currentData->bossContinousSave; }
    static std::string Hero() { return CharacterSelect::SelectedCharacter()->Name(); }
};

}  // namespace

TEST_F(BossRush, TheBossCarriesWhatEarlierAttemptsLeftAndLaterStagesGetTheirOwnBossBack) {
    // A share of the boss's full health, not points: the boss must arrive with 0.4 of its maximum,
    // whatever that is.
    Record().bossHealth = 0.4f;
    Open(RushRow(0));
    EXPECT_EQ(Record().chanceLeft, 2) << "the attempt took its chance as it began";
    for (const Ref<Button>& retry : StageSpawner::instance->RetryButtons()) EXPECT_FALSE(retry->Self().IsActive());
    const Ref<Unit> rushed = SpawnBoss();
    const float tripled = rushed->GetMaxHealth();
    EXPECT_NEAR(rushed->Health(), 0.4f * tripled, 0.01f);

    rushed->SetHealth(0.3f * tripled);
    // The defeat turns the boss's remaining points back into a share, 0.3 here, and adds the hero
    // to those used up.
    GameController::instance->GameOver();
    EXPECT_NEAR(Record().bossHealth, 0.3f, 1e-4f);
    EXPECT_THAT(Record().usedCharacters, testing::ElementsAre(Hero()));

    // A story stage after the rush, in the same run of the app.
    StageData storyRow = Row(3);
    // Equal base health leaves the rush itself as the reason for a difference, so the story boss
    // must have exactly a third of the rush boss's maximum.
    storyRow.baseHealth = RushRow(0).baseHealth;
    Open(storyRow);
    const Ref<Unit> story = SpawnBoss();
    EXPECT_FLOAT_EQ(story->GetMaxHealth() * 3, tripled);
    EXPECT_FLOAT_EQ(story->Health(), story->GetMaxHealth());
    // The blow names the launcher because Davivezov in its rage is held at 1 health against other
    // weapons; the size of the blow only has to exceed its health.
    story->AddHealth(-1e9f, DavivezovController::launcherId);
    game.Run(1);
    EXPECT_FALSE(GameController::instance->IsWinShowing()) << "only the rush's boss wins by its death";
    EXPECT_NEAR(Record().bossHealth, 0.3f, 1e-4f);
}

TEST_F(BossRush, AFallBeforeTheBossHasComeLeavesItsHealthAndStillMarksTheHero) {
    // The boss of a rush scene before this one fell to 0.6 of its health there.
    Open(RushRow(0));
    // Only this first attempt has a boss. The second falls without one, so the 0.6 must survive a
    // defeat that has no health to measure.
    const Ref<Unit> earlier = SpawnBoss();
    earlier->SetHealth(0.6f * earlier->GetMaxHealth());
    GameController::instance->GameOver();
    ASSERT_NEAR(Record().bossHealth, 0.6f, 1e-4f);
    // Emptied so that the hero found in the list below can only come from the second fall.
    Record().usedCharacters.clear();

    Open(RushRow(0));
    GameController::instance->GameOver();
    EXPECT_NEAR(Record().bossHealth, 0.6f, 1e-4f);
    EXPECT_THAT(Record().usedCharacters, testing::ElementsAre(Hero()));
    // Two attempts, two chances: 3 became 2 at the first opening and 1 at the second, though the
    // boss never came in the latter.
    EXPECT_EQ(Record().chanceLeft, 1);
}

TEST_F(BossRush, TheBossDownWinsTheStageClearsItsRankAndBeginsANewSeries) {
    // The same rank as the stage opened below, so the series goes on; with another rank the
    // opening would wipe the health and heroes set here.
    Record().currentRank = 1;
    Record().clearRank = 0;
    Record().bossHealth = 0.01f;
    Record().usedCharacters = {"Zod"};
    Open(RushRow(1));
    const Ref<Unit> boss = SpawnBoss();
    boss->AddHealth(-1e9f, DavivezovController::launcherId);
    game.Run(1);
    EXPECT_TRUE(GameController::instance->IsWinShowing());
    EXPECT_EQ(Record().clearRank, 1);
    // The same 0 that a fresh series starts with, so the next attempt does not inherit the 0.01
    // seeded above.
    EXPECT_EQ(Record().bossHealth, 0);
    EXPECT_THAT(Record().usedCharacters, testing::IsEmpty());
}

TEST_F(BossRush, AnAttemptAtAnotherRankThanTheSeriesStartsItAfreshAndOneWithoutChancesTakesNone) {
    Record().currentRank = 0;
    Record().bossHealth = 0.5f;
    Record().usedCharacters = {"Zod"};
    // One chance is just enough for the first opening, which resets the series yet still takes its
    // chance; the second opening then finds none.
    Record().chanceLeft = 1;
    Open(RushRow(1));
    EXPECT_EQ(Record().currentRank, 1);
    EXPECT_EQ(Record().bossHealth, 0);
    EXPECT_THAT(Record().usedCharacters, testing::IsEmpty());
    EXPECT_EQ(Record().chanceLeft, 0);

    // Allowed before the stage opens, because the refused attempt reports this error while
    // opening.
    game.errors.Allow("boss continous false");
    Open(RushRow(1));
    EXPECT_EQ(Record().chanceLeft, 0) << "the stage that cannot be played sends her back and costs nothing";
}

TEST(BossRushDays, TheDaysFirstSyncGivesTheChancesBackBeforeAnyMenuListens) {
    Game game{Game::NoScene()};
    game.AwaitData();
    // Taken only after the data has arrived, as the record lives inside currentData.
    BossContinousSave& record = DataStorage::currentData->bossContinousSave;
    record.chanceLeft = 0;
    record.usedCharacters = {"Vovev", "Zod"};
    record.bossHealth = 0.25f;
    OnlineTime::OnDayChange.Raise();
    EXPECT_EQ(record.chanceLeft, 3);
    EXPECT_THAT(record.usedCharacters, testing::IsEmpty());
    // Unlike a change of rank, a new day resets only the chances and the heroes, so 0.25 stays.
    EXPECT_EQ(record.bossHealth, 0.25f) << "the boss stays as worn as it was";
}
