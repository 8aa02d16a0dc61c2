/*
 * Plays the boss rush through a prepared save, two attempts on one boss and a visit on the
 * following day. What has to last between attempts is the save's record of the boss's health, the
 * chances left, the heroes used and the rank cleared, while the living boss is read from the
 * stage. The steps build on each other: the first hero has to leave a wound for the second to take
 * over, and the rush has to be won before the story's boss can be shown to be untouched by it.
 */
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/bosses/DavivezovController.h"
#include "stages/enemies/EnemyData.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

// The full path of the window, to which the checks append the part they read. It is a plain
// character pointer, so it has to become a std::string before anything can be added to it.
constexpr const char* rushWindow = "Stage Select Window/Frame/Body/Page/Maps/Boss Rush Window";

// Fetches the record from the current save on each call, so a check never reads one kept from an
// earlier launch.
BossContinousSave& Record() {
    return DataStorage::currentData->bossContinousSave;
}

Ref<DavivezovController> Boss() {
    return BossFight::Davivezov();
}

float BossShare() {
    const Ref<DavivezovController> boss = Boss();
    return boss ? boss->GetComponent<Unit>()->GetHealthPercent() : 1;
}

/// The boss's health at full, as the tables give it for that stage, on easy.
float TableHealth(const std::string& stageId) {
    // Two lookups: the stage's row names its boss, and that name finds the enemy's row. A
    // multiplier of 5 on a base health of 1000 gives 5000.
    const auto stage = SHVAsset::Main().GetFromSheet<StageData>(stageId);
    return SHVAsset::Main().GetFromSheet<EnemyData>(stage->boss)->healthMultiplier * static_cast<float>(stage->baseHealth);
}

/// Opens the boss rush from the main menu by taps.
void OpenBossRush(Game& game) {
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap("Stage Select Window/Chapters/Boss Rush");
    game.Run(0.5);
}

/// From the boss rush's window into its stage, with whoever the window leaves chosen.
void Challenge(Game& game) {
    // Stops at the stage's detail without starting it, which leaves the caller room to look at the
    // heroes and choose another.
    game.Tap("Boss Rush Window/Challenge");
    Journeys::AwaitStageDetail(game, "RPS-1");
    game.Run(0.5);
}

}  // namespace

TEST(ModesJourney, TheBossRushWearsItsBossDownOverAttemptsByTwoHeroesAndGivesTheChancesBackNextDay) {
    Install install;
    // A player through the first chapter up to its last stage, with two seasoned heroes.
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        BossFight::ReachTheGreatBear(save);
        for (const char* hero : {"Vovev", "Zod"}) save.charactersProgress.At(hero).level = 80;
        CharacterSelect::SetSelectedCharacter(*DataStorage::instance->allCharacters.At("Vovev"));
        // The changes above were made to the save in memory. Writing them out lets the next launch
        // start from them.
        DataStorage::Save();
    }));

    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenuAndEquip(game, {"melee_t2", "ar_t1", "hg_t1"});
        OpenBossRush(game);
        EXPECT_TRUE(game.Sees("3/3"));
        EXPECT_TRUE(game.Sees("Rank 1"));
        game.ExpectTidyText();
        game.Screenshot("modes/boss rush 3 of 3");
        Challenge(game);
        game.Screenshot("modes/boss rush heroes");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);
        EXPECT_EQ(Record().chanceLeft, 2) << "the attempt took its chance as it began";

        // Vovev wounds the great bear, then it has her.
        TestPlayer player(game);
        player.PlayUntil("a wound on the great bear", [] { return BossShare() < 0.95f; }, 400);
        // At this rank the rush gives the boss three times the table's health: 5000 in the tables
        // would be 15000 here.
        EXPECT_FLOAT_EQ(Boss()->GetComponent<Unit>()->GetMaxHealth(), 3 * TableHealth("RPS-1"));
        game.Screenshot("modes/boss rush wounded");
        game.RunUntil(
            "her fall",
            [&] {
                // The condition also steers: on each pass it walks the hero towards the boss until
                // she falls. The boss is looked up every time and skipped while there is none.
                if (const Ref<DavivezovController> boss = Boss()) BossFight::WalkTowards(game, boss->Self().Position());
                return GameController::instance->IsGameOverShowing();
            },
            300);
        // Read while the boss still stands in the stage. This one number is then compared with the
        // save's record and, back in the menu, with the window's health bar.
        const float left = BossShare();
        game.Run(1.5);
        EXPECT_FALSE(World::Find("Game Over Window/Frame/Body/Answers/Retry")->IsActive()) << "no retry in the rush";
        game.Screenshot("modes/boss rush fallen");
        EXPECT_NEAR(Record().bossHealth, left, 1e-4f);
        EXPECT_THAT(Record().usedCharacters, testing::ElementsAre("Vovev"));
        game.Tap("Game Over Window/Main Menu");
        Journeys::AwaitScene(game, "Character Select");

        OpenBossRush(game);
        EXPECT_TRUE(game.Sees("2/3"));
        EXPECT_NEAR(World::Find(std::string(rushWindow) + "/Page/Arena/Boss Health")->GetComponent<Slider>()->Value(), left,
                    1e-4f);
        game.ExpectTidyText();
        game.Screenshot("modes/boss rush 2 of 3");
        Challenge(game);
        const Ref<SceneObject> grid = World::Find("Stage Detail/Frame/Body/Page/Side/Characters/Character Grid");
        EXPECT_TRUE(grid->At("Vovev/Used").IsActive());
        EXPECT_FALSE(grid->At("Vovev").GetComponent<Button>()->IsInteractable());
        // The window has put forward the last hero who has not fought; the player would rather send Zod.
        EXPECT_NE(CharacterSelect::SelectedCharacter()->Name(), "Vovev");
        game.Tap("Character Grid/Zod");
        game.Run(0.5);
        EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Zod");
        game.Screenshot("modes/boss rush vovev used");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);

        // Zod takes it on from where Vovev left it, into its rage, and ends it with its own launcher.
        EXPECT_EQ(Record().chanceLeft, 1);
        // The same test player carries on in the second attempt. Waiting for the boss to exist
        // comes first, because the next calls dereference Boss().
        player.PlayUntil("the great bear", [] { return bool(Boss()); }, 300);
        BossFight::FightToRage(game, *Boss());
        game.Run(1.2);
        game.Screenshot("modes/boss rush rage");
        BossFight::TakeLauncher(game, *Boss());
        BossFight::FinishWithLauncher(game, Boss());
        game.RunUntil("the win", [] { return GameController::instance->IsWinShowing(); }, 10);
        // The cleared rank is counted from 0, so winning Rank 1 stores 0. The win also empties the
        // list of used heroes, which makes Vovev free to fight again.
        EXPECT_EQ(Record().clearRank, 0);
        EXPECT_EQ(Record().bossHealth, 0);
        EXPECT_THAT(Record().usedCharacters, testing::IsEmpty());
        game.RunUntil("the results", [&] { return game.CanTap("Win Window/Main Menu"); }, 20);
        game.Run(1);
        game.ExpectTidyText();
        game.Screenshot("modes/boss rush won");
        game.Tap("Win Window/Main Menu");
        Journeys::AwaitScene(game, "Character Select");

        OpenBossRush(game);
        EXPECT_TRUE(game.Sees("Rank 2"));
        EXPECT_TRUE(World::Find(std::string(rushWindow) + "/Page/Ranks/Rank 2")->GetComponent<Button>()->IsInteractable());
        // The win opens Rank 2 but gives no chance back: two attempts were made, so one of three
        // is left.
        EXPECT_TRUE(game.Sees("1/3"));
        game.Screenshot("modes/boss rush rank 2");

        // The great bear of the chapter's last stage is itself again, for Vovev.
        game.PressBack();
        game.Run(0.5);
        // Five taps at most, so the loop ends even if the hero never comes up. The assertion after
        // it then stops the test before the wrong hero is sent.
        for (int taps = 0; taps < 5 && CharacterSelect::SelectedCharacter()->Name() != "Vovev"; ++taps) {
            game.Tap("Hero Panel/Previous Hero");
            game.Run(0.5);
        }
        ASSERT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        game.Tap("Stage Select Window/Chapters/Chapter 1");
        game.Tap("Chapter 1 Map/Stages/Stage 15");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);
        game.RunUntil(
            "the great bear",
            [&] {
                BossFight::Engage(game);
                // The hero's fall ends the wait as well, so a lost run is reported by the
                // assertion below without using up the whole time limit.
                return Boss() || GameController::instance->IsGameOverShowing();
            },
            900);
        game.Screenshot("modes/story boss after the rush");
        ASSERT_TRUE(Boss());
        game.Run(0.5);
        // The table's health without the factor of three, and a full share: neither the rush's
        // scaling nor its wounds have reached the story's boss.
        EXPECT_FLOAT_EQ(Boss()->GetComponent<Unit>()->GetMaxHealth(), TableHealth("1-15"));
        EXPECT_FLOAT_EQ(BossShare(), 1);
        game.Screenshot("modes/story boss after the rush");
    }));

    install.DeviceClock().Advance(TimeSpan::FromDays(1));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(1);
        Journeys::DeclineHeroScenes(game);
        // This prompt may or may not be there on the new day, so it is tapped only when it can be.
        if (game.CanTap("OK")) game.Tap("OK");
        Journeys::AwaitScene(game, "Character Select");
        OpenBossRush(game);
        EXPECT_TRUE(game.Sees("3/3"));
        // The day gives back the chances and nothing else changes: the rank won the day before
        // stays open.
        EXPECT_TRUE(game.Sees("Rank 2"));
        game.Screenshot("modes/boss rush next day");
    }));
}
