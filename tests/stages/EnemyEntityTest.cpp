/*
 * Checks how an enemy's health, damage, gold and drop chances come out of the stage row, the
 * difficulty and the boss promotion, and how bears die, approach and attack. The cases set the
 * difficulty and the row first, then open the stage, then spawn, because the values are worked out
 * from what is set by then. Stats are read straight after spawning, while the behaviour cases step
 * the game and watch health, velocity or the warning circle. The difficulty is static and shared
 * by the cases, so the fixture puts it back.
 */
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectValue.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/tables/SHVAsset.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "stages/StageFixture.h"
#include "stages/enemies/EnemyData.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/select/StageSelect.h"

namespace {

class EnemyStats : public StageFixture {
protected:
    // Runs after a failed assertion too, so a case that stops halfway leaves no raised difficulty
    // to the next one.
    ~EnemyStats() override { StageSelect::difficulty = Difficulty::easy; }

    static Ref<EnemyEntity> SpawnBear() {
        return Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"), Vec3(8, 0, 0))
            ->GetComponent<EnemyEntity>();
    }

    // Gives -1 for a drop that is not listed, which keeps a missing entry apart from one whose
    // chance is 0. Entries without a template are skipped, as they have no name to compare.
    static float Chance(const Unit& unit, const std::string& name) {
        for (const DropChance& entry : unit.dropChances) {
            if (entry.drop && entry.drop->Name() == name) return entry.chance;
        }
        return -1;
    }
};

}  // namespace

TEST_F(EnemyStats, HealthAndDamageDoubleWithEachDifficultyWhileRewardsGrowByHalf) {
    // The tables are indexed by the difficulty's number. Health is 10 * 2^d, damage 2 * 2^d and
    // gold 4 * 1.5^d, so d = 3 gives 80, 16 and 13.5.
    const float health[] = {10, 20, 40, 80};
    const float damage[] = {2, 4, 8, 16};
    const float gold[] = {4, 6, 9, 13.5f};
    for (int d = 0; d < 4; ++d) {
        StageSelect::difficulty = static_cast<Difficulty>(d);
        Open(Row(3));
        const Ref<EnemyEntity> bear = SpawnBear();
        EXPECT_FLOAT_EQ(bear->unit->GetMaxHealth(), health[d]) << d;
        EXPECT_FLOAT_EQ(bear->unit->Health(), health[d]) << d;
        EXPECT_FLOAT_EQ(bear->weaponController->weapon->weaponData->damage, damage[d]) << d;
        const Ref<SceneObject> coin = Spawn(Assets::Load<SceneObject>("templates/pickups/Coin"), Vec3(8, 1, 0));
        // Raising the event by hand hands the bear a coin to fill in, so the gold can be read
        // without a kill or a random roll.
        bear->unit->onRandomDrop.Raise(coin);
        EXPECT_FLOAT_EQ(coin->GetComponent<Pickable>()->gold, gold[d]) << d;
    }
    // Each bear writes into its own copy of the weapon's row, never into the table's.
    EXPECT_FLOAT_EQ(SHVAsset::Main().GetFromSheet<WeaponData>(std::string("bear_claw"))->damage, 1);
}

TEST_F(EnemyStats, AStageBossIsAStrongerLargerBearWhoseSecondCountingAdjustsTheCoin) {
    StageData row = Row(3);
    Open(row);
    const Ref<EnemyEntity> bear = SpawnBear();
    // The default drops come after the coin rule on the first count, so the coin keeps its table chance.
    EXPECT_FLOAT_EQ(Chance(*bear->unit, "Coin"), 0.3f);
    bear->MakeStageBoss();
    EXPECT_TRUE(bear->isBoss);
    EXPECT_FLOAT_EQ(bear->Self().LocalScale().x, 1.5f);
    // The factor is read from the table, so the health check below follows changes to that row.
    // Requiring more than 1 keeps a boss from passing when it is no stronger than a plain bear.
    const float bigger = SHVAsset::Main().GetFromSheet<EnemyData>(std::string("normal_boss"))->healthMultiplier;
    EXPECT_GT(bigger, 1);
    EXPECT_FLOAT_EQ(bear->unit->GetMaxHealth(), bigger * static_cast<float>(row.baseHealth));
    // By the second count the coin is already among the drops, so the rule finds it and 0.3
    // becomes 0.6.
    EXPECT_FLOAT_EQ(Chance(*bear->unit, "Coin"), 0.6f);

    row.baseGold = 0;
    Open(row);
    const Ref<EnemyEntity> poor = SpawnBear();
    poor->MakeStageBoss();
    // The coin entry is still listed, since a missing one would give -1, but its chance is nothing
    // in a stage without gold.
    EXPECT_FLOAT_EQ(Chance(*poor->unit, "Coin"), 0);
}

TEST_F(EnemyStats, StageDropsGrowWithTheDifficultyAndTheBardPlaysLouderAsTheBoss) {
    StageData row = Row(3);
    row.drops = {"quivlet_t1"};
    StageSelect::difficulty = Difficulty::hard;
    Open(row);
    const Ref<EnemyEntity> bear = SpawnBear();
    // Looked up by item id because a stage drop uses the shared item template, whose name does not
    // tell one item from another.
    const auto stageDrop = std::ranges::find(bear->unit->dropChances, "quivlet_t1", &DropChance::itemID);
    ASSERT_NE(stageDrop, bear->unit->dropChances.end());
    // Hard is difficulty 2, so the reward growth is 1.5 * 1.5 = 2.25 and the chance comes to
    // 0.1125.
    EXPECT_FLOAT_EQ(stageDrop->chance, 0.05f * 2.25f) << "the item's rate, the bear's multiplier and 1.5 squared";
    EXPECT_EQ(stageDrop->drop, GameController::instance->dropItemTemplate);

    const auto bard = [] {
        return Spawn(Assets::Load<SceneObject>("templates/enemies/bard_bear"), Vec3(8, 0, 0))
            ->GetComponent<EnemyEntity>();
    };
    // Reads the first effect without checking that there is one, so the list has to be asserted
    // non-empty before the first call.
    const auto firstEffect = [](const EnemyEntity& enemy) {
        return enemy.statusContainer->data.statusEffectValues.front()->value;
    };
    const Ref<EnemyEntity> plain = bard();
    ASSERT_FALSE(plain->statusContainer->data.statusEffectValues.empty());
    const float played = firstEffect(*plain);
    const Ref<EnemyEntity> boss = bard();
    boss->MakeStageBoss();
    // Compared with a second bard that was not promoted, so the 1.2 comes from the promotion
    // alone.
    EXPECT_FLOAT_EQ(firstEffect(*boss), played * 1.2f);
}

TEST_F(EnemyStats, ADeadBearLeavesItsSideAndItsBodyGoesAfterTheFall) {
    Open(Row(3));
    const Ref<EnemyEntity> bear = SpawnBear();
    // The bear has to be the only enemy unit, or an empty list after its death would prove nothing
    // about it.
    ASSERT_EQ(GameController::Units(Alliance::enemy).size(), 1u);
    int deaths = 0;
    bear->onDeath.Subscribe(bear, [&] { ++deaths; });
    bear->unit->AddHealth(-100, "test");
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(GameController::Units(Alliance::enemy).empty());
    EXPECT_FALSE(bear->IsEnabled());
    // A blow to a bear already dead must not raise onDeath again.
    bear->unit->AddHealth(-100, "test");
    EXPECT_EQ(deaths, 1);
    // The body is still there after 1 second and gone by 2.2.
    game.Run(1);
    EXPECT_TRUE(bear);
    game.Run(1.2);
    EXPECT_FALSE(bear);
}

TEST_F(EnemyStats, AnUnknownEnemyIsGivenHealthAndLeftUnscaled) {
    Open(Row(3));
    const Ref<EnemyEntity> bear = SpawnBear();
    // The id matches no row, so the refresh clears it and falls back to a multiplier of 1 instead
    // of keeping the old bear's data.
    bear->enemyData.id = "no_such_bear";
    bear->RefreshData();
    EXPECT_TRUE(bear->enemyData.id.empty());
    EXPECT_FLOAT_EQ(bear->enemyData.healthMultiplier, 1);
}

TEST_F(EnemyStats, ArrowsAtTheEdgePointAtTheBearsOutOfView) {
    Open(Row(3));
    const auto shownArrows = [] {
        int shown = 0;
        // IsActive adds 1 for a shown arrow and 0 for a hidden one, so the sum is the number
        // shown.
        for (const Ref<SceneObject>& arrow : World::Find("Indicators")->Children()) shown += arrow->IsActive();
        return shown;
    };
    game.Step(2);
    EXPECT_EQ(shownArrows(), 0);
    std::vector<Ref<EnemyEntity>> bears;
    for (const float x : {40.f, 50.f, 60.f}) {
        bears.push_back(SpawnBear());
        bears.back()->Self().SetPosition({x, 0, 0});
    }
    game.Step(2);
    EXPECT_EQ(shownArrows(), 3);
    const Vec3 arrow = World::Find("Indicators")->Child(1).Position();
    // The second arrow sits far to the right in the indicators' own coordinates, on the side where
    // the bears are.
    EXPECT_GT(arrow.x, 1100);
    bears[0]->unit->AddHealth(-1000, "test");
    game.Step(2);
    EXPECT_EQ(shownArrows(), 2);
    // Two units from the hero is within view, so this bear loses its arrow while alive. The count
    // goes from 3 to 2 by a death and from 2 to 1 by this move.
    bears[1]->Self().SetPosition(PlayerController::Instance()->Self().Position() + Vec3(2, 0, 0));
    game.Step(2);
    EXPECT_EQ(shownArrows(), 1);
}

TEST_F(EnemyStats, ABearInReachWaitsASecondAfterItComesThenMarksItsSwipeAndHits) {
    StageData row = Row(3);
    row.baseDamage = 5;
    Open(row);
    const Ref<Unit> hero = PlayerController::Instance()->unit;
    const Ref<EnemyEntity> bear = SpawnBear();
    bear->Self().SetPosition(hero->Self().Position() + Vec3(1.2f, 0, 0));
    const float full = hero->Health();
    // Just short of the one-second wait: the bear is already in reach, yet there is neither a blow
    // nor a warning.
    game.Run(0.9);
    EXPECT_EQ(hero->Health(), full);
    EXPECT_FALSE(World::Find("Circle Warn"));
    game.RunUntil("a marked swipe", [] { return bool(World::Find("Circle Warn")); }, 2);
    // On the frame the circle appears she must still be unhurt, so the mark comes before the
    // damage.
    EXPECT_EQ(hero->Health(), full);
    game.RunUntil("the blow", [&] { return hero->Health() < full; }, 2);
    EXPECT_FLOAT_EQ(hero->Health(), full - 5);
}

TEST_F(EnemyStats, ARifleBearInRangeLinesUpInDepthThenStandsAndFires) {
    StageData row = Row(3);
    row.enemyCount = 0;
    Open(row);
    const Ref<Unit> hero = PlayerController::Instance()->unit;
    const Ref<SceneObject> rifle = Spawn(Assets::Load<SceneObject>("templates/enemies/rifle_bear"),
                                         hero->Self().Position() + Vec3(6, 0, 1.5f));
    const Ref<Rigidbody> body = rifle->GetComponent<Rigidbody>();
    game.Run(0.3);
    // The rifle bear starts 6 units off on x and 1.5 in depth. It may only move in depth at first,
    // toward smaller z, where she is.
    EXPECT_NEAR(body->Velocity().x, 0, 0.01f) << "within range on x it closes in no further";
    EXPECT_LT(body->Velocity().z, -0.1f);
    game.RunUntil("the line", [&] { return std::abs(rifle->Position().z - hero->Self().Position().z) <= 0.1f; }, 3);
    game.Run(0.3);
    EXPECT_LT(glm::length(body->Velocity()), 0.01f);
    // Still 6 units away after lining up, so the whole approach was made in depth.
    EXPECT_NEAR(rifle->Position().x - hero->Self().Position().x, 6, 0.05f);
    const float full = hero->Health();
    game.RunUntil("a shot", [&] { return hero->Health() < full; }, 4);

    // Placed level with her but twice as far away, so only the distance on x is left to close. The
    // range lies between 6 and 12 units.
    const Ref<SceneObject> far = Spawn(Assets::Load<SceneObject>("templates/enemies/rifle_bear"),
                                       hero->Self().Position() + Vec3(12, 0, 0));
    game.Run(0.3);
    EXPECT_LT(far->GetComponent<Rigidbody>()->Velocity().x, -0.1f) << "out of range it walks up";
}

TEST_F(EnemyStats, InARunningStageABearLeftMoreThanThirtyUnitsBehindIsRemoved) {
    StageData row = Row(3);
    row.enemyCount = 0;
    row.stageType = StageType::running;
    Open(row);
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    const Ref<EnemyEntity> lost = SpawnBear();
    // The two bears stand on either side of the limit, at 30.5 and 29.9 units. The second has only
    // 0.1 to spare, so a longer run in which she moves ahead could remove it as well.
    lost->Self().SetPosition(hero - Vec3(30.5f, 0, 0));
    const Ref<EnemyEntity> kept = SpawnBear();
    kept->Self().SetPosition(hero - Vec3(29.9f, 0, 0));
    game.Step(3);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
}
