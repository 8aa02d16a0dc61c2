/*
 * Plays the last stage of the first chapter through to its clear, in two launches of one install.
 * The first launch writes a well advanced save, and the second equips three weapons in the menu
 * and fights on from it, so their order matters. In the stage the steps build on each other: the
 * boss appears, is fought down to its rage, gives up its launcher and falls to it, and the run
 * then goes on to its end.
 */
#include "combat/pickups/WeaponPickup.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/bosses/DavivezovController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/Journeys.h"

TEST(StageJourney, WithThreeWeaponsTheHeroBeatsDavivezovThroughItsRageWithTheLauncherItDrops) {
    Install install;
    // A player who has come through the chapter to its last stage, with a seasoned hero and weapons.
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        BossFight::ReachTheGreatBear(*DataStorage::currentData);
        CharacterSelect::SelectedCharacterProgress().level = 80;
        DataStorage::Save();
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        // She has met the heroes' scenes before, and leaves them for now.
        game.Run(1);
        Journeys::DeclineHeroScenes(game);
        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        Journeys::Equip(game, 1, "melee_t2");
        Journeys::Equip(game, 2, "ar_t1");
        Journeys::Equip(game, 3, "hg_t1");
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons,
                  (std::array<std::string, 3>{"melee_t2", "ar_t1", "hg_t1"}));
        game.ExpectTidyText();
        game.Screenshot("boss/three weapons");
        game.PressBack();
        game.Run(0.5);

        game.Tap("Main Menu/Play");
        game.Tap("Chapter 1 Map/Stages/Stage 15");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitScene(game, "Main");
        // The map is tapped by position, so this makes sure that the fifteenth place led to 1-15
        // before the long fight begins.
        ASSERT_EQ(StageSpawner::stageData->id, "1-15");
        // The condition does the fighting as well as the checking: each time it is asked, she
        // engages once more, until the boss exists.
        game.RunUntil(
            "the great bear",
            [&] {
                BossFight::Engage(game);
                return bool(BossFight::Davivezov());
            },
            900);
        const Ref<DavivezovController> boss = BossFight::Davivezov();
        game.Run(1);
        EXPECT_TRUE(game.Sees("Davivezov"));
        game.Screenshot("boss/davivezov");

        BossFight::FightToRage(game, *boss);
        EXPECT_FLOAT_EQ(boss->GetComponent<Unit>()->Health(), 1) << "nothing but its launcher finishes it";
        game.Run(1.2);
        game.Screenshot("boss/rage");
        BossFight::TakeLauncher(game, *boss);
        // Fatal, because the finish below relies on the launcher being in her hands.
        ASSERT_EQ(PlayerController::Instance()->weaponController->weapon->Id(), DavivezovController::launcherId);
        game.Screenshot("boss/launcher");

        BossFight::FinishWithLauncher(game, boss);
        game.Run(0.5);
        game.Screenshot("boss/beaten");
        game.RunUntil(
            "the end of the run",
            [&] {
                // Either ending stops the wait, so a defeat shows at once instead of using up the
                // limit of 300. The expectation after the wait then tells a win from a loss.
                const bool ended =
                    GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
                if (!ended) BossFight::Engage(game);
                return ended;
            },
            300);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-15"));
        const auto quest = [](const char* id) { return DataStorage::currentData->saveQuests.ValueOr(id).p; };
        // Exactly 1, so a kill or a clear that was counted twice would fail as well as one that
        // was missed.
        EXPECT_EQ(quest("main_davivezov"), 1) << "the great bear's kill counts";
        EXPECT_EQ(quest("main_chapter1"), 1) << "and so does the clear of 1-15";
        game.Run(2);
        game.ExpectTidyText();
        game.Screenshot("boss/stage clear");
    }));
}
