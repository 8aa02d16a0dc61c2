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
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

Vec3 HeroPosition() {
    return PlayerController::Instance()->Self().Position();
}

/// Puts the weapon of that id into a slot of the equipment screen.
void Equip(Game& game, int slot, const std::string& weapon) {
    game.Tap(fmt::format("Equipment Window/Weapon Slots/Weapon {}", slot));
    game.Run(0.5);
    game.Tap("Grid/Viewport/Content/" + weapon);
    game.Run(0.5);
    game.Tap("Equipment Window/Actions/Equip");
    game.Run(0.5);
}

/// Steps toward a point with the stick's keys.
void WalkTowards(Game& game, Vec3 point) {
    const Vec3 to = point - HeroPosition();
    if (std::abs(to.z) > 0.3f) game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.1);
    if (std::abs(to.x) > 0.3f) game.HoldKey(to.x > 0 ? Key::d : Key::a, 0.1);
}

/// Fights the nearest bear wherever it stands, with the skillet of her first slot: up to it, and swing, but out of
/// the way of what is marked on the ground, and with her ultimate whenever it is ready.
void Engage(Game& game) {
    // A blow marked on the ground by her is dodged first.
    if (const Ref<SceneObject> mark = World::Find("Circle Warn")) {
        const Vec3 from = HeroPosition() - mark->Position();
        if (glm::length(Vec2(from.x, from.z)) < 3.5f) {
            game.HoldKey(from.x > 0 ? Key::d : Key::a, 0.5);
            return;
        }
    }
    if (game.CanTap("Combat Controls/Ultimate Dock/Ultimate")) {
        game.Tap("Combat Controls/Ultimate Dock/Ultimate");
        game.Run(0.5);
    }
    const Ref<Unit> bear = Journeys::NearestBear();
    if (!bear || glm::distance(bear->Self().Position(), HeroPosition()) > 12) {
        game.HoldKey(Key::d, 0.8);
        if (World::Find("Crate(Clone)") && game.CanTap("Stage HUD/Attack")) game.Hold("Stage HUD/Attack", 0.3);
        return;
    }
    const Vec3 to = bear->Self().Position() - HeroPosition();
    if (glm::length(Vec2(to.x, to.z)) > 1.6f) {
        WalkTowards(game, bear->Self().Position());
        return;
    }
    game.HoldKey(to.x > 0 ? Key::d : Key::a, 0.02);
    // The last bear down, the stage's end may cover the controls.
    if (game.CanTap("Stage HUD/Attack")) game.Hold("Stage HUD/Attack", 0.5);
}

/// Keeps the great bear at least `range` away and fires the gun of that button at it: out of what is marked on the
/// ground, away from the bear toward the roomier side, and past it with a dash when it corners her at the field's end.
void Duel(Game& game, const SceneObject& boss, const std::string& button, float range) {
    const Vec3 hero = HeroPosition();
    const FieldBox field = StageSpawner::GetBoundaries();
    const Vec3 to = boss.Position() - hero;
    const Key toward = to.x > 0 ? Key::d : Key::a;
    const Key away = to.x > 0 ? Key::a : Key::d;
    const float room = to.x > 0 ? hero.x - field.min.x : field.max.x - hero.x;
    const bool warned = [&] {
        const Ref<SceneObject> mark = World::Find("Circle Warn");
        if (!mark) return false;
        const Vec3 from = hero - mark->Position();
        return glm::length(Vec2(from.x, from.z)) < 3.5f;
    }();
    if (std::abs(to.x) < range || warned) {
        if (room >= 3) {
            game.HoldKey(away, 0.3);
            return;
        }
        game.HoldKey(toward, 0.05);
        if (game.CanTap("Stage HUD/Dash")) game.Tap("Stage HUD/Dash");
        game.HoldKey(toward, 0.3);
        return;
    }
    if (std::abs(to.z) > 0.5f) {
        game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.1);
        return;
    }
    game.HoldKey(toward, 0.03);
    game.Hold(button, 0.4);
}

Ref<DavivezovController> Boss() {
    for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
        if (const Ref<DavivezovController> boss = unit->GetComponent<DavivezovController>()) return boss;
    }
    return nullptr;
}

}  // namespace

TEST(StageJourney, WithThreeWeaponsTheHeroBeatsDavivezovThroughItsRageWithTheLauncherItDrops) {
    Install install;
    // A player who has come through the chapter to its last stage, with a seasoned hero and weapons.
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        for (int stage = 1; stage < 15; ++stage) save.stageResults[fmt::format("1-{}", stage)] = {90};
        save.unlockedWeapons.push_back("melee_t2");
        for (const char* weapon : {"melee_t2", "hg_t1", "ar_t1"}) save.levelWeapons[weapon] = 60;
        CharacterSelect::SelectedCharacterProgress().level = 80;
        // The menu's tutorials and questions of a player so far along are behind her.
        save.firstGacha = true;
        save.reviewAsked = true;
        save.conversationsWatched.push_back("Lodge Opening");
        DataStorage::Save();
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        // She has met the heroes' scenes before, and leaves them for now.
        game.Run(1);
        if (game.CanTap("Confirmation/No")) game.Tap("Confirmation/No");
        game.Run(0.5);
        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        Equip(game, 1, "melee_t2");
        Equip(game, 2, "ar_t1");
        Equip(game, 3, "hg_t1");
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
        ASSERT_EQ(StageSpawner::stageData->id, "1-15");
        game.RunUntil(
            "the great bear",
            [&] {
                Engage(game);
                return bool(Boss());
            },
            900);
        const Ref<DavivezovController> boss = Boss();
        game.Run(1);
        EXPECT_TRUE(game.Sees("Davivezov"));
        game.Screenshot("boss/davivezov");

        game.RunUntil(
            "its rage",
            [&] {
                const Ref<Unit> bear = Journeys::NearestBear();
                if (bear && !bear->GetComponent<DavivezovController>() &&
                    glm::distance(bear->Self().Position(), HeroPosition()) < 4) {
                    Engage(game);
                } else {
                    Duel(game, boss->Self(), "Stage HUD/Slot 2", 6);
                }
                return boss->InRage();
            },
            600);
        EXPECT_FLOAT_EQ(boss->GetComponent<Unit>()->Health(), 1) << "nothing but its launcher finishes it";
        game.Run(1.2);
        game.Screenshot("boss/rage");
        const Ref<SceneObject> launcher = World::Find("Launcher Pickup");
        ASSERT_TRUE(launcher && launcher->IsActiveInHierarchy());
        game.RunUntil(
            "the pickup button",
            [&] {
                // The great bear stands over what it dropped: she dashes through it.
                const Vec3 hero = HeroPosition();
                const Vec3 bear = boss->Self().Position();
                const float toLauncher = launcher->Position().x - hero.x;
                if ((bear.x - hero.x) * toLauncher > 0 && std::abs(bear.x - hero.x) < 3 &&
                    game.CanTap("Stage HUD/Dash")) {
                    game.HoldKey(toLauncher > 0 ? Key::d : Key::a, 0.05);
                    game.Tap("Stage HUD/Dash");
                }
                WalkTowards(game, launcher->Position());
                return World::Find("Combat Controls/Pickup")->IsActiveInHierarchy();
            },
            30);
        game.Tap("Combat Controls/Pickup");
        game.Run(0.3);
        ASSERT_EQ(PlayerController::Instance()->weaponController->weapon->Id(), DavivezovController::launcherId);
        game.Screenshot("boss/launcher");

        game.RunUntil(
            "the great bear's fall",
            [&] {
                if (boss && boss->GetComponent<Unit>()->Health() > 0)
                    Duel(game, boss->Self(), "Combat Controls/Single Weapon", 2);
                return !boss || boss->GetComponent<Unit>()->Health() <= 0;
            },
            120);
        game.Run(0.5);
        game.Screenshot("boss/beaten");
        game.RunUntil(
            "the end of the run",
            [&] {
                const bool ended =
                    GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
                if (!ended) Engage(game);
                return ended;
            },
            300);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-15"));
        const auto quest = [](const char* id) { return DataStorage::currentData->saveQuests.ValueOr(id).p; };
        EXPECT_EQ(quest("main_davivezov"), 1) << "the great bear's kill counts";
        EXPECT_EQ(quest("main_chapter1"), 1) << "and so does the clear of 1-15";
        game.Run(2);
        game.ExpectTidyText();
        game.Screenshot("boss/stage clear");
    }));
}
