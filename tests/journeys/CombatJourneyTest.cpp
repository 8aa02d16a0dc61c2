#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/World.h"
#include "platform/text/WorldText.h"
#include "stages/enemies/EnemyController.h"
#include "stages/run/GameController.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using Journeys::AwaitScene;
using Journeys::OpenFirstStage;

/// A bear that stands still a few steps in front of the hero.
Ref<Unit> StillBear(Game& game, float ahead) {
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    const Ref<SceneObject> bear = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"),
                                        hero + Vec3(ahead, 0, 0), std::nullopt, GameController::instance->scaler);
    bear->At("Model").SetLocalAngles({0, 180, 0});
    bear->GetComponent<EnemyController>()->SetEnabled(false);
    game.Step();
    return bear->GetComponent<Unit>();
}

std::vector<std::string> Numbers() {
    std::vector<std::string> texts;
    for (const Ref<WorldText>& text : World::FindComponents<WorldText>()) texts.push_back(text->Text());
    return texts;
}

}  // namespace

TEST(CombatJourney, AFlareSetsABearAlightAndEveryBlowAndTickShowsItsNumber) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.Run(1);
        PlayerController& hero = *PlayerController::Instance();
        WeaponController& controller = *hero.weaponController;
        controller.Deactivate();
        if (controller.weapon) controller.weapon->Self().Destroy();
        const Ref<Weapon> flare =
            PlayerController::SpawnWeapon(DataStorage::allWeaponsDict.At("hg_t3"), hero.Self().At("Model"));
        flare->weaponController = &controller;
        controller.weapon = flare;
        controller.Activate();

        const Ref<Unit> bear = StillBear(game, 3.5f);
        bear->SetMaxHealth(5000, true);
        const Ref<StatusEffectController> effects = bear->statusEffectController;
        ASSERT_TRUE(effects) << "bears suffer status effects";
        game.Run(0.3);
        for (int shot = 0; shot < 8 && !effects->IsAfflicted(StatusEffectType::burn); ++shot) {
            controller.Press(true);
            game.Run(0.1);
            controller.Press(false);
            game.Run(flare->Delay() + 0.1);
        }
        ASSERT_TRUE(effects->IsAfflicted(StatusEffectType::burn)) << "a flare sets the bear alight";
        EXPECT_FALSE(Numbers().empty()) << "the blows show their numbers";
        game.ScreenshotStrip("combat/flare burns a bear", 4, 0.1, {250, 150, 700, 400});

        const float before = bear->Health();
        game.Run(1.05);
        EXPECT_LT(bear->Health(), before) << "the burn ticks within a second";
        game.Run(4);
        EXPECT_FALSE(effects->IsAfflicted(StatusEffectType::burn)) << "and ends";
    }));
}

TEST(CombatJourney, AnEffectThatKnocksAWeaponAwayTakesTheHerosAndLeavesHerLastOne) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.Run(1);
        PlayerController& hero = *PlayerController::Instance();
        const Ref<Unit> bear = StillBear(game, 5);
        const StatusContainerData knock = StatusContainer::ParseStatusData("disableWeapon;1").value();
        ASSERT_EQ(hero.weapons.size(), 3u) << "a new hero holds the three default weapons";
        const std::vector<Ref<Weapon>> slots = hero.weapons;
        ASSERT_EQ(hero.weaponController->weapon, slots[0]);

        bear->statusEffectController->ApplyStatusEffect(knock, 0);
        game.Run(0.3);
        EXPECT_FALSE(slots[0]) << "the weapon in hand is gone, whoever suffered the effect";
        EXPECT_EQ(hero.weaponController->weapon, slots[1]);
        EXPECT_FALSE(game.CanTap("Stage HUD/Attack")) << "its slot button goes with it";
        EXPECT_TRUE(bear->statusEffectController->afflicted.empty()) << "it leaves no affliction";

        bear->statusEffectController->ApplyStatusEffect(knock, 0);
        game.Run(0.3);
        EXPECT_FALSE(slots[1]);
        EXPECT_EQ(hero.weaponController->weapon, slots[2]) << "the emptied first slot is passed over";

        bear->statusEffectController->ApplyStatusEffect(knock, 0);
        game.Run(0.3);
        EXPECT_TRUE(slots[2]) << "with no other weapon nothing is taken";
        EXPECT_EQ(hero.weaponController->weapon, slots[2]);
        EXPECT_EQ(hero.disabledWeaponCount, 2);
        EXPECT_EQ(hero.ActiveWeaponCount(), 1);
    }));
}
