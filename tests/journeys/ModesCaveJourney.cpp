/*
 * Plays the first two cave floors from the main menu to their results, in one test with two
 * launches of the same install. The first launch writes a strong hero into the save, and the
 * second loads it, equips her and does the playing. The small helpers search the scene again on
 * every call, so the conditions polled while the game runs see the field as it is at that step.
 * The order of the floors matters: winning the first opens the second, and the progress checks
 * count on both wins.
 */
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layer.h"
#include "stages/bosses/UltraBearController.h"
#include "stages/enemies/AllyController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

constexpr const char* floorList = "Cave Window/Page/Floors/Viewport/Content";
constexpr const char* floorDetail = "Cave Window/Page/Detail/Floor Detail";

/// The companion tied up on the field, waiting for the hero.
Ref<AllyController> Captive() {
    // A captive is a unit of the player's own side whose ally controller still has its rescue flag
    // set, so one already freed is passed over and the result is null once nobody is left tied up.
    for (const Ref<Unit>& unit : GameController::Units(Alliance::player)) {
        const Ref<AllyController> ally = unit->GetComponent<AllyController>();
        if (ally && ally->rescue) return ally;
    }
    return nullptr;
}

/// No bear is left on the field, nor waits to come: the rush has sent all it had.
Ref<UltraBearController> Colossus() {
    // Takes the first enemy unit with the boss controller and gives null until one is on the
    // field, which lets the test wait for it to appear.
    for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy))
        if (const Ref<UltraBearController> boss = unit->GetComponent<UltraBearController>()) return boss;
    return nullptr;
}

// Aim marks are given at height zero: a head at (3, 2, 5) becomes the mark (3, 0, 5).
Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

// Compares addresses, so only the boss's own fists match and a called bear is never taken for one.
bool IsArm(const UltraBearController& boss, const Unit& unit) {
    return std::ranges::any_of(boss.ArmUnits(), [&](const Ref<Unit>& fist) { return fist.Get() == &unit; });
}

/// The loose head can be hit once it burns, as a bear of the other side.
bool Burning(const SceneObject& head) {
    return head.GetLayer() == Layer::Named("Enemy");
}

bool FieldClear() {
    // A spawner still pending means more bears are due, so an empty field alone is not enough.
    if (!StageSpawner::instance->PendingSpawners().empty()) return false;
    for (const Ref<EnemyEntity>& enemy : World::FindComponents<EnemyEntity>()) {
        const Ref<Unit> unit = enemy->GetComponent<Unit>();
        // An enemy entity that is also an ally, as the captive may be, does not count, and neither
        // does a body at zero health that is still in the scene.
        if (!enemy->GetComponent<AllyController>() && unit && unit->Health() > 0) return false;
    }
    return true;
}

// Must start on the main menu. The half seconds give the windows time to open before the next tap.
void OpenCave(Game& game) {
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap("Stage Select Window/Chapters/Cave");
    game.Run(0.5);
}

/// Whether a floor's button shows that look, "Completed" or "Locked"; a current floor shows neither.
bool FloorLooks(const std::string& floor, const std::string& look) {
    // The cave page must be open, since the look is found by path: CVN-2 with "Locked" reads the
    // object "Locked" under the button CVN-2 in the floor list.
    return World::Find(std::string(floorList) + "/" + floor + "/" + look)->IsActive();
}

}  // namespace

TEST(ModesJourney, TheCaveFloorsOpenInTurnARescueThatHoldsItsRushAndPaysOnceThenTheColossus) {
    // Both launches share this install, which is how the save prepared in the first reaches the
    // second.
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        for (int stage = 1; stage < 4; ++stage) save.stageResults[fmt::format("1-{}", stage)] = {90};
        // A hero far along, with two rifles and a sun lens, for the colossus of the second floor.
        for (const char* weapon : {"ar_t3", "ar_t1", "hg_t4"}) {
            save.unlockedWeapons.push_back(weapon);
            save.levelWeapons[weapon] = 30;
        }
        CharacterSelect::SelectedCharacterProgress().level = 999;
        save.firstGacha = true;
        save.reviewAsked = true;
        save.conversationsWatched.push_back("Lodge Opening");
        // Without this save the changes above would not be there for the second launch to load.
        DataStorage::Save();
    }));

    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenuAndEquip(game, {"ar_t3", "ar_t1", "hg_t4"});
        OpenCave(game);
        EXPECT_TRUE(game.Sees("Pick a floor to see who waits there."));
        EXPECT_TRUE(FloorLooks("CVN-2", "Locked"));
        game.ExpectTidyText();
        game.Screenshot("modes/cave");

        game.Tap("1 F");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Floor 1"));
        EXPECT_TRUE(game.Sees("Rescue"));
        EXPECT_EQ(World::Find(std::string(floorDetail) + "/Scene/Line Up")->ChildCount(), 2) << "its bears stand in line";
        EXPECT_EQ(World::Find(std::string(floorDetail) + "/Footer/Rewards/List")->ChildCount(), 2);
        game.ExpectTidyText();
        game.Screenshot("modes/cave floor 1");
        game.Tap("Floor Detail/Enter");
        Journeys::AwaitStageDetail(game, "CVN-1");
        game.Run(0.5);
        game.Screenshot("modes/cave floor 1 detail");

        // Taken before the stage starts, so the rewards are checked as a gain over whatever the
        // hero already owned.
        const int muffins = Inventory::GetItemQty("muffin");
        const int quivlets = Inventory::GetItemQty("quivlet_t2");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);
        ASSERT_EQ(StageSpawner::stageData->id, "CVN-1");

        // The first segment's rush is fought down, and goes on while the captive waits.
        TestPlayer player(game);
        player.slotReach = {{480, 480, 420}};
        // All three must hold in the same step: a clear field outside a rush, or a rush with
        // nobody tied up, would not show that the rescue is what holds the floor back.
        player.PlayUntil(
            "the rush fought down", [] { return StageSpawner::instance->InRush() && FieldClear() && Captive(); }, 400);
        // Remembered so that the three seconds of waiting can show the floor neither leaves the
        // rush nor moves on to another segment.
        const int segment = StageSpawner::instance->CurrentSegment();
        game.Run(3);
        EXPECT_TRUE(StageSpawner::instance->InRush()) << "the rush holds until the rescue";
        EXPECT_EQ(StageSpawner::instance->CurrentSegment(), segment);
        game.Screenshot("modes/cave rescue waits");

        // Every segment ties one up: she frees each, and fights the rest.
        game.RunUntil(
            "the floor won",
            [&] {
                // Fetched anew on every step, because each segment has its own captive and a freed
                // one no longer counts.
                const Ref<AllyController> captive = Captive();
                // She walks to the captive only when no bear is left. If more come, the other
                // branch takes over and she fights again.
                if (captive && FieldClear() && StageSpawner::instance->InRush()) {
                    player.LetGo();
                    BossFight::WalkTowards(game, captive->Self().Position());
                    // The captive is tested again after the walking step, as the rescue may have
                    // ended with it. The window catches the rescue half done: 0.45 takes the
                    // picture, 0.7 does not.
                    if (captive && captive->RescueProgress() > 0.3f && captive->RescueProgress() < 0.6f)
                        game.Screenshot("modes/cave rescue");
                } else {
                    player.Act();
                }
                // A lost run ends the wait too, so it fails at the check for the win below and not
                // after the full 600.
                return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
            },
            600);
        // The loop can end in the middle of a fight, so her controls are released before the
        // results are handled.
        player.LetGo();
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_EQ(DataStorage::currentData->caveFloorsCompleted, 1);
        EXPECT_EQ(Inventory::GetItemQty("muffin"), muffins + 40) << "the floor's first rewards, once";
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), quivlets + 2);
        // Cave progress is kept in the count of completed floors, so a won floor leaves no entry
        // among the stage results.
        EXPECT_FALSE(DataStorage::currentData->stageResults.Contains("CVN-1"));
        game.RunUntil("the results", [&] { return game.CanTap("Win Window/Main Menu"); }, 20);
        game.Run(1);
        game.ExpectTidyText();
        game.Screenshot("modes/cave floor 1 won");
        game.Tap("Win Window/Main Menu");
        // The menu scene has to be back before the cave can be opened again from it.
        Journeys::AwaitScene(game, "Character Select");

        OpenCave(game);
        EXPECT_TRUE(FloorLooks("CVN-1", "Completed"));
        EXPECT_FALSE(FloorLooks("CVN-2", "Completed") || FloorLooks("CVN-2", "Locked")) << "the second floor is next";
        EXPECT_TRUE(FloorLooks("CVN-3", "Locked"));
        game.Tap("2 F");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Floor 2"));
        game.Screenshot("modes/cave floor 2");

        // The second floor ends in the iron colossus: both fists broken, then its body, then its burning head before
        // the fuse runs out.
        game.Tap("Floor Detail/Enter");
        Journeys::AwaitStageDetail(game, "CVN-2");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);
        TestPlayer fighter(game);
        fighter.slotReach = {{480, 480, 420}};
        // Held back at first; the loop below turns it on while the head burns.
        fighter.useUltimate = false;
        fighter.PlayUntil("the colossus", [] { return bool(Colossus()); }, 900);
        const Ref<UltraBearController> boss = Colossus();
        // Head and furnace are looked up while the boss still stands, so the head can be followed
        // by its own reference once the body has fallen.
        const Ref<SceneObject> head = boss->HeadDetached();
        const Ref<SceneObject> furnace = boss->Self().Find("Model/Armature/Body/Body Glow");
        bool bothFistsBroken = false;
        bool bodyDown = false;
        bool headSeen = false;
        float burningSince = 0;
        // What she aims at: the burning head once it rolls; before, the bears that the colossus calls, then its
        // fists while they stand, and its furnace while it lies open.
        fighter.breakFirst = [&] {
            std::vector<Vec3> marks;
            if (head && head->IsActiveInHierarchy()) {
                // A head that has rolled off but does not burn yet gives an empty list, so she is
                // given nothing else to break in the meantime.
                if (Burning(*head)) marks.push_back(OnGround(head->Position()));
                return marks;
            }
            if (!boss) return marks;
            for (const Ref<Unit>& bear : GameController::Units(Alliance::enemy))
                if (bear != boss->GetComponent<Unit>() && !IsArm(*boss, *bear) && bear->Health() > 0)
                    marks.push_back(bear->Self().Position());
            if (!marks.empty()) return marks;
            if (furnace->IsActiveInHierarchy()) return std::vector{OnGround(boss->Self().Position())};
            for (const Ref<Unit>& fist : boss->ArmUnits()) {
                const Ref<Collider> volume = fist->GetComponent<Collider>();
                // A fist stands while its collider is enabled. The collider's centre is local to
                // the fist, so it is turned into a world position before it is put on the ground.
                if (volume->IsEnabled()) marks.push_back(OnGround(fist->Self().ToWorld(volume->Center())));
            }
            return marks;
        };
        fighter.PlayUntil(
            "the floor's end",
            [&] {
                const bool burning = head && head->IsActiveInHierarchy() && Burning(*head);
                fighter.useUltimate = burning;
                // Only a living boss is asked about its fists, so colliders switched off by its
                // fall cannot pass for fists broken in the fight.
                if (boss && boss->GetComponent<Unit>()->Health() > 0) {
                    // The result is kept once true, so fists that stand again later do not undo
                    // it.
                    bothFistsBroken |= std::ranges::none_of(boss->ArmUnits(), [](const Ref<Unit>& fist) {
                        return fist->GetComponent<Collider>()->IsEnabled();
                    });
                }
                // The head is seen once, a moment after it lights, while it rolls at her.
                if (burning && !bodyDown) burningSince = Time::Now();
                bodyDown |= burning;
                if (burning && !headSeen && Time::Now() - burningSince > 1) {
                    headSeen = true;
                    game.Screenshot("modes/cave colossus head");
                }
                return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
            },
            1200);
        EXPECT_TRUE(bothFistsBroken) << "both fists were broken, which opens its body";
        EXPECT_TRUE(bodyDown) << "its body fell, and its head rolled off burning";
        EXPECT_TRUE(GameController::instance->IsWinShowing()) << "the head was destroyed before its fuse ran out";
        // Two in all, since the first floor's win was already counted.
        EXPECT_EQ(DataStorage::currentData->caveFloorsCompleted, 2);
        game.RunUntil("the results", [&] { return game.CanTap("Win Window/Main Menu"); }, 20);
        game.Run(1);
        game.Screenshot("modes/cave floor 2 won");
    }));
}
