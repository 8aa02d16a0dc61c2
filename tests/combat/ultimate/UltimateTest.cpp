/*
 * Plays each hero's ultimate in a real stage, from the filled gauge to the end of its effects. A
 * test opens a stage for a hero and level, places bears if it needs them, fires, and runs the game
 * until the effect begins or ends. Expected strengths are computed from the same sheet rows the
 * game reads, so a change of balance does not break them. State that the ultimate must give back,
 * such as attack, defense or the weapon, is noted before firing and compared afterwards.
 */
#include <gtest/gtest.h>

#include "combat/pickups/WeaponPickupController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/tables/SHVAsset.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/StageFixture.h"
#include "stages/enemies/EnemyController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"

namespace {

class Ultimate : public StageFixture {
protected:
    // The hero is selected first, because the level is written to the selected character's
    // progress, and both are settled before the stage opens and its player is fetched. With an
    // enemy count of 0, the enemies in the tests are the bears they place themselves.
    UltimateTrigger& Open(const std::string& hero = "Vovev", int level = 1) {
        CharacterSelect::SetSelectedCharacter(*DataStorage::instance->allCharacters.At(hero));
        CharacterSelect::SelectedCharacterProgress().level = level;
        StageData row = Row(3);
        row.enemyCount = 0;
        StageFixture::Open(row);
        return *PlayerController::Instance()->GetComponent<UltimateTrigger>();
    }

    /// Fills the gauge, presses the button and waits out the cut-in.
    void Fire(UltimateTrigger& ultimate) {
        ultimate.SetSkillCharge(1);
        ultimate.SkillActivate();
        // A failed ASSERT leaves this helper alone, and the calling test carries on.
        ASSERT_EQ(Time::Scale(), 0) << "the cut-in freezes the stage";
        game.RunUntil("the cut-in's end", [] { return Time::Scale() == 1; }, 2);
    }

    // Places a bear the given distance along x from the player and lets one step pass before
    // handing out its unit.
    Ref<Unit> Bear(float ahead) {
        const Vec3 at = PlayerController::Instance()->Self().Position() + Vec3(ahead, 0, 0);
        const Ref<SceneObject> bear = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"), at, std::nullopt,
                                            GameController::instance->scaler);
        game.Step();
        return bear->GetComponent<Unit>();
    }

    static float Total(StatusType type) {
        return PlayerController::Instance()->statusContainer->data.GetTotalValue(type);
    }
};

}  // namespace

TEST_F(Ultimate, OnlyARiseOfTheChargeIsScaledAndItStaysWithinOne) {
    UltimateTrigger& ultimate = Open();
    const Ref<SceneObject> button = World::Find("Stage HUD/Controls/Combat Controls/Ultimate Dock/Ultimate");
    ASSERT_TRUE(button);
    ultimate.SetSkillCharge(0.5f);
    ultimate.skillChargeMultiplier = 1.5f;
    // The rise of 0.1 is scaled by 1.5, so the gauge goes from 0.5 to 0.65. The multiplier is set
    // after the first charge, which leaves 0.5 as a plain starting point.
    ultimate.SetSkillCharge(0.6f);
    EXPECT_FLOAT_EQ(ultimate.SkillCharge(), 0.65f);
    ultimate.SetSkillCharge(0.2f);
    EXPECT_FLOAT_EQ(ultimate.SkillCharge(), 0.2f) << "a fall is taken as it is";
    EXPECT_FALSE(button->IsActive());
    ultimate.skillChargeMultiplier = 1;
    // The multiplier is back at 1, so the limit alone brings 1.2 down to 1.
    ultimate.SetSkillCharge(1.2f);
    EXPECT_FLOAT_EQ(ultimate.SkillCharge(), 1);
    EXPECT_TRUE(button->IsActive()) << "a full gauge shows the button";
}

TEST_F(Ultimate, APressIsIgnoredAndTheChargeKeptUnlessItCanFire) {
    UltimateTrigger& ultimate = Open("Rado");
    // A press that fired would start a cut-in and freeze time. In a pause time stands still
    // anyway, so there the unchanged charge is what shows the refusal.
    const auto ignored = [&](const char* when) {
        SCOPED_TRACE(when);
        ultimate.SkillActivate();
        EXPECT_EQ(Time::Scale(), GameController::instance->IsPaused() ? 0 : 1);
        EXPECT_FLOAT_EQ(ultimate.SkillCharge(), 1);
    };
    ultimate.SetSkillCharge(0.99f);
    ultimate.SkillActivate();
    EXPECT_FALSE(ultimate.inUltiMode) << "a gauge short of full does nothing";

    ultimate.SetSkillCharge(1);
    GameController::instance->Pause(true);
    ignored("in a pause");
    GameController::instance->Pause(false);

    Fire(ultimate);
    ASSERT_TRUE(ultimate.inUltiMode);
    // The gauge is filled again so that the running ultimate, and not a low charge, is the reason
    // for the refusal.
    ultimate.SetSkillCharge(1);
    ignored("while one runs");
    game.RunUntil("its end", [&] { return !ultimate.inUltiMode; }, 20);

    // The gauge is still full from the refused press above, so only her health stands in the way.
    PlayerController::Instance()->unit->SetHealth(0);
    ignored("when she is down");
}

TEST_F(Ultimate, RadosFuryCountsHerLevelUpToFortyAndEndsWithItsAura) {
    UltimateTrigger& ultimate = Open("Rado", 55);
    const std::shared_ptr<WeaponData> row = SHVAsset::Main().GetFromSheet<WeaponData>("ulti_c4");
    const float attackBefore = Total(StatusType::attack);
    Fire(ultimate);
    // At level 55 the bonus counts 40 levels: damage is the base and range the gain for each
    // level. A damage of 0.2 and a range of 0.01 would give 0.2 + 0.01 * 40 = 0.6.
    EXPECT_NEAR(Total(StatusType::attack) - attackBefore, row->damage + row->range * 40, 1e-4f);
    EXPECT_TRUE(World::Find("Player/Rado Aura")->IsActive());
    game.RunUntil("the fury's end", [&] { return !ultimate.inUltiMode; }, 20);
    EXPECT_NEAR(Total(StatusType::attack), attackBefore, 1e-4f) << "the skill leaves her";
    EXPECT_FALSE(World::Find("Player/Rado Aura")->IsActive());
}

TEST_F(Ultimate, ZodsDynamiteTakesHerWholeLevelAndGoesBackWhenItsTimeIsUp) {
    UltimateTrigger& ultimate = Open("Zod", 55);
    PlayerController& hero = *PlayerController::Instance();
    // The weapon in hand is kept so that the end of the test can tell that this very object came
    // back, not one like it.
    const Ref<Weapon> before = hero.weaponController->weapon;
    Fire(ultimate);
    const Ref<Weapon> dynamite = hero.GetComponent<WeaponPickupController>()->PickedWeapon();
    ASSERT_TRUE(dynamite);
    // The dynamite takes all 55 levels, with no stop at 40 as in Rado's fury.
    EXPECT_EQ(dynamite->Level(), 55);
    EXPECT_EQ(hero.weaponController->weapon, dynamite);
    game.RunUntil("its end", [&] { return !ultimate.inUltiMode; }, 20);
    EXPECT_EQ(hero.weaponController->weapon, before);
}

TEST_F(Ultimate, VazadsBoxStunsAllButBossesAndItsCoverEndsWithIt) {
    UltimateTrigger& ultimate = Open("Vazad");
    const Ref<Unit> bear = Bear(4);
    const Ref<Unit> boss = Bear(6);
    // Both bears come from the same template, so being the boss is what sets the second apart.
    boss->GetComponent<EnemyEntity>()->MakeStageBoss();
    // Defense is read before firing, as the cover raises it and has to give it back at the end.
    const float defense = PlayerController::Instance()->unit->defense;
    Fire(ultimate);
    game.Run(0.1);
    EXPECT_FALSE(bear->GetComponent<EnemyController>()->IsEnabled());
    EXPECT_TRUE(bear->Self().At("Question Mark").IsActive());
    EXPECT_TRUE(boss->GetComponent<EnemyController>()->IsEnabled()) << "a boss is not fooled";
    EXPECT_FALSE(boss->Self().At("Question Mark").IsActive());
    EXPECT_GT(PlayerController::Instance()->unit->defense, defense);
    EXPECT_TRUE(World::Find("Player/Box Rail/Vazad Box")->IsActive());

    // The stun and the box are waited for separately, since the bear's recovery and the end of the
    // ultimate are different events.
    game.RunUntil("the stun's end", [&] { return bear->GetComponent<EnemyController>()->IsEnabled(); }, 10);
    EXPECT_FALSE(bear->Self().At("Question Mark").IsActive());
    game.RunUntil("the box's end", [&] { return !ultimate.inUltiMode; }, 20);
    EXPECT_FALSE(World::Find("Player/Box Rail/Vazad Box")->IsActive());
    EXPECT_FLOAT_EQ(PlayerController::Instance()->unit->defense, defense);
}

TEST_F(Ultimate, VuvorusFigureStandsOnTheHerosSideUntilItsTimeAndThenGoes) {
    UltimateTrigger& ultimate = Open("Vuvoru", 55);
    Fire(ultimate);
    // The figure appears some time after the cut-in, so the unit list is read once its reference
    // is set.
    game.RunUntil("the figure's landing", [&] { return bool(ultimate.figureVuvoru); }, 3);
    const auto& side = GameController::Units(Alliance::player);
    EXPECT_EQ(side.size(), 2u) << "the figure stands beside the hero";
    const std::shared_ptr<WeaponData> row = SHVAsset::Main().GetFromSheet<WeaponData>("ulti_c3");
    // The figure joined last and is at the back of the list. Level 55 counts as 40, so its health
    // is five times the row's accuracy: 100 would give 100 + 100 * 40 / 10 = 500.
    EXPECT_FLOAT_EQ(side.back()->GetMaxHealth(), row->accuracy + row->accuracy * 40 / 10)
        << "her level counts up to 40";
    game.RunUntil("the figure gone", [&] { return !ultimate.figureVuvoru; }, 20);
    game.RunUntil("the ultimate's end", [&] { return !ultimate.inUltiMode; }, 20);
}

TEST_F(Ultimate, VovevsPotTakesHerWholeLevelAndBurstsOverTheBearsAroundIt) {
    UltimateTrigger& ultimate = Open("Vovev", 55);
    PlayerController& hero = *PlayerController::Instance();
    const Ref<Unit> bear = Bear(2.5f);
    // With its controller off, the bear does not walk away from the spot where the pot will burst.
    bear->GetComponent<EnemyController>()->SetEnabled(false);
    // The large health lets the bear outlive the burst, so the loss can still be read from it.
    bear->SetMaxHealth(100000, true);
    Fire(ultimate);
    EXPECT_FALSE(hero.Controlable()) << "she cooks";
    game.RunUntil("the pot set down", [] { return bool(World::Find("pot(Clone)")); }, 5);
    const Ref<Projectile> pot = World::Find("pot(Clone)")->GetComponent<Projectile>();
    const std::shared_ptr<WeaponData> row = SHVAsset::Main().GetFromSheet<WeaponData>("ulti_c1");
    // All 55 levels count, each adding a tenth of the base: 100 would give 100 + 10 * 55 = 650.
    EXPECT_FLOAT_EQ(pot->damage, row->damage + row->damage / 10 * 55);
    EXPECT_FALSE(ultimate.inUltiMode) << "the ultimate is over once the pot leaves her hands";
    // The reference turns false once the pot is destroyed, which marks the burst. The short run
    // after it leaves time for the damage to arrive.
    game.RunUntil("the pot's burst", [&] { return !pot; }, 5);
    game.Run(0.2);
    EXPECT_LT(bear->Health(), bear->GetMaxHealth()) << "the bear beside it is scalded";
    EXPECT_TRUE(hero.Controlable()) << "and she has her hands back";
    // The weapon has to be visible in her hands again, not merely still assigned.
    EXPECT_TRUE(hero.weaponController->weapon->Self().IsActiveInHierarchy());
}
