/*
 * Applies timed effects, instant heals and passive stats to a single bear and checks its health,
 * speed and totals as the game clock moves. Stats() parses the text: an effect reads
 * type;chance;value;duration and a passive stat type;value. Effects go to the status effect
 * controller, passive stats to the status container. The runs stop a little before or after a
 * whole second, so that it is clear which ticks have happened.
 */
#include "combat/units/FighterFixture.h"
#include "platform/scene/World.h"

using StatusEffects = FighterTest;

TEST_F(StatusEffects, ABurnTicksEverySecondOfItsDurationAndARefreshMovesItsEnd) {
    const Ref<Unit> bear = Fighter(1000);
    StatusContainerData rifle = Stats("burnBonus;0.2,burn;1;0.05;3");
    // The id becomes the front of the key in afflicted, here "Rifle" + "burn". One source
    // therefore refreshes its own entry, while the torch gets a second one.
    rifle.statusEffectValues[0]->id = "Rifle";
    StatusContainerData torch = Stats("burn;1;0.1;1");
    torch.statusEffectValues[0]->id = "Torch";

    bear->statusEffectController->ApplyStatusEffect(rifle, 100);
    EXPECT_TRUE(bear->statusEffectController->afflicted.Contains("Rifleburn"));
    game.Run(1.05);
    EXPECT_FLOAT_EQ(bear->Health(), 994) << "100 x 0.05 x (1 + 0.2)";
    game.Run(1.45);
    // At 2.5 s two ticks of 6 have left 988. The refresh keeps the old rhythm, so the third tick
    // still comes at 3 s and not at 3.5 s.
    bear->statusEffectController->ApplyStatusEffect(rifle, 100);
    bear->statusEffectController->ApplyStatusEffect(torch, 100);
    EXPECT_EQ(bear->statusEffectController->afflicted.size(), 2) << "another source runs beside";
    game.Run(0.55);
    EXPECT_FLOAT_EQ(bear->Health(), 982);
    // The torch takes 100 x 0.1 = 10 at 3.5 s and the rifle 6 at 4 s: 982 - 16 = 966.
    game.Run(1);
    EXPECT_FLOAT_EQ(bear->Health(), 966) << "the torch's one tick, and the rifle's fourth";
    game.Run(2);
    EXPECT_FLOAT_EQ(bear->Health(), 960) << "the refreshed burn ticks at 5 s and ends at 6 s";
    EXPECT_TRUE(bear->statusEffectController->afflicted.empty());
}

TEST_F(StatusEffects, AZeroDurationLastsASecondWithoutATick) {
    const Ref<Unit> bear = Fighter(100);
    // A tick would cost 100 x 0.5 = 50, so full health at the end proves that there was none.
    bear->statusEffectController->ApplyStatusEffect(Stats("poison;1;0.5;0"), 100);
    game.Run(0.9);
    EXPECT_EQ(bear->statusEffectController->afflicted.size(), 1);
    game.Run(0.2);
    EXPECT_TRUE(bear->statusEffectController->afflicted.empty());
    EXPECT_FLOAT_EQ(bear->Health(), 100);
}

TEST_F(StatusEffects, SlowsAndSpeedsChangeTheMoverOnlyWhileTheyRun) {
    const Ref<Unit> bear = Fighter(100);
    const Ref<Movement> movement = bear->GetComponent<Movement>();
    bear->statusContainer->CombineStatusData(Stats("movementSpeed;0.25"));
    EXPECT_FLOAT_EQ(movement->speedMultiplier, 1.25f);
    // Slows are subtracted from the sum and not multiplied: 1 + 0.25 - 0.3 - 0.1 = 0.85.
    bear->statusEffectController->ApplyStatusEffect(Stats("slow;1;0.3;1.5,freeze;1;0.1;3"), 0);
    EXPECT_FLOAT_EQ(movement->speedMultiplier, 0.85f);
    bear->statusContainer->RefreshData();
    EXPECT_FLOAT_EQ(movement->speedMultiplier, 0.85f) << "a refresh keeps running effects";
    // The slow of 1.5 s is over and the freeze of 3 s still runs: 1.25 - 0.1 = 1.15.
    game.Run(2.1);
    EXPECT_FLOAT_EQ(movement->speedMultiplier, 1.15f);
    game.Run(2);
    EXPECT_FLOAT_EQ(movement->speedMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(bear->statusContainer->data.GetTotalValue(StatusType::movementSpeed), 0.25f);
}

TEST_F(StatusEffects, AChanceRollThatFailsLeavesNoTrace) {
    const Ref<Unit> bear = Fighter(100);
    bear->statusEffectController->ApplyStatusEffect(Stats("burn;0;1;5,strength;0;1;5"), 100);
    EXPECT_TRUE(bear->statusEffectController->afflicted.empty());
}

TEST_F(StatusEffects, HealsActAtOnceAndRegenerationIsAShareOfMaxHealthLessDefense) {
    const Ref<Unit> bear = Fighter(200);
    bear->SetHealth(100);
    bear->statusContainer->CombineStatusData(Stats("defense;0.5"));
    // Defense halves both heals: 200 x 0.1 x 0.5 = 10 from the maximum, and 40 x 0.5 x 0.5 = 10
    // from the damage of 40.
    bear->statusEffectController->ApplyStatusEffect(Stats("healByMaxHp;1;0.1;2,healByDamage;1;0.5;0"), 40);
    EXPECT_FLOAT_EQ(bear->Health(), 100 + 10 + 10);
    EXPECT_EQ(bear->statusEffectController->afflicted.size(), 2) << "instant heals still leave an entry";
    // Each tick gives 200 x 0.02 x 0.5 = 2. The damage of 5 plays no part.
    bear->statusEffectController->ApplyStatusEffect(Stats("regenerate;1;0.02;2"), 5);
    game.Run(2.05);
    EXPECT_FLOAT_EQ(bear->Health(), 120 + 2 * 2);
}

TEST_F(StatusEffects, DefenseOnTheUnitHasNoCapWhileItsTotalHas) {
    const Ref<Unit> bear = Fighter(100);
    bear->SetHealth(50);
    bear->statusContainer->CombineStatusData(Stats("defense;0.6,defense;0.6"));
    EXPECT_FLOAT_EQ(bear->defense, 1.2f);
    EXPECT_FLOAT_EQ(bear->statusContainer->data.GetTotalValue(StatusType::defense), 0.85f);
    // The unit's own uncapped 1.2 counts here: -10 x (1 - 1.2) = +2. The capped 0.85 would have
    // cost 1.5.
    bear->AddHealth(-10, "Rifle");
    EXPECT_FLOAT_EQ(bear->Health(), 52) << "past 1, damage heals";
    bear->statusContainer->Clear();
    EXPECT_FLOAT_EQ(bear->defense, 0);
}

TEST_F(StatusEffects, ASecondChanceLeavesOneHealthOnceAndTheNextBlowKills) {
    const Ref<Unit> bear = Fighter(100);
    int deaths = 0;
    bear->die.ClearAll();
    bear->die.Subscribe(bear, [&] { ++deaths; });
    bear->statusContainer->AddStatusValue(std::make_shared<StatusValue>(StatusType::secondChance, 1), false);
    bear->AddHealth(-30, "Rifle");
    EXPECT_FLOAT_EQ(bear->Health(), 70) << "a blow that is not lethal passes";
    bear->AddHealth(-500, "Rifle");
    EXPECT_FLOAT_EQ(bear->Health(), 1);
    EXPECT_EQ(bear->statusContainer->secondChanceUsed, 1);
    EXPECT_EQ(deaths, 0);
    const auto shining = [] { return bool(World::Find("secondChance(Clone)")); };
    EXPECT_TRUE(shining()) << "the getting up shows";
    game.Run(1.5);
    EXPECT_FALSE(shining()) << "and goes";
    bear->AddHealth(-500, "Rifle");
    EXPECT_FLOAT_EQ(bear->Health(), 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(StatusEffects, TemporaryStatsOfEffectsCountInTotals) {
    const Ref<Unit> bear = Fighter(100);
    StatusContainerData effects = Stats("strength;1;0.3;1");
    // The parser takes attackSpeed for a passive stat, so the timed effect of that name has to be
    // built by hand below.
    EXPECT_TRUE(Stats("attackSpeed;1").statusEffectValues.empty()) << "in stat text the name is the stat's";
    effects.statusEffectValues.push_back(std::make_shared<StatusEffectValue>(StatusEffectValue{
        .statusEffectType = StatusEffectType::attackSpeed, .chance = 1, .value = 0.5f, .duration = 1}));
    bear->statusEffectController->ApplyStatusEffect(effects, 0);
    EXPECT_FLOAT_EQ(bear->statusContainer->data.GetTotalValue(StatusType::attack), 0.3f);
    EXPECT_FLOAT_EQ(bear->statusContainer->data.GetTotalValue(StatusType::attackSpeed), 0.5f);
    EXPECT_TRUE(bear->statusEffectController->IsAfflicted(StatusEffectType::strength));
    game.Run(2.1);
    EXPECT_FLOAT_EQ(bear->statusContainer->data.GetTotalValue(StatusType::attack), 0);
}
