/*
 * Checks that skills work out their conditions and effects from the live state of a fighter. Most
 * tests combine a skill into a unit's status container, change what the skill depends on, such as
 * health, the weapon in hand, a target's burn or nearby enemies, and read the totals, afflictions
 * or health that follow. Others take a skill directly, to check the text made from its fields and
 * levels. The lifesteal test runs on a bare game, because its result depends on how long the scene
 * has been running.
 */
#include "combat/skills/SkillStatus.h"
#include "combat/skills/SummonProjectileSO.h"
#include "combat/units/FighterFixture.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/scene/Spawn.h"
#include "stages/run/GameController.h"

namespace {

// Armed supplies the unit whose state the conditions read, while Skill and Probe supply what is
// combined into its container: a registered skill found by id, or one written for the test.
class SkillEffects : public FighterTest {
protected:
    /// A fighter that holds a rifle, or a weapon of another kind: conditions need a weapon in hand.
    Ref<Unit> Armed(float health, WeaponType kind = WeaponType::assaultRifle) {
        const Ref<Unit> unit = Fighter(health, "Hero", "<WeaponController />");
        const Ref<Weapon> weapon = Spawn(Assets::Load<Weapon>("templates/weapons/arsenal/ar_t1"), unit->Self());
        // The record is copied before it is edited, so the new type and the cleared tags stay with
        // this weapon and do not reach other holders of the same pointer.
        weapon->weaponData = std::make_shared<WeaponData>(*weapon->weaponData);
        weapon->weaponData->weaponType = kind;
        // With no tags left, a skill can match this weapon by its kind alone.
        weapon->weaponData->tags.clear();
        unit->GetComponent<WeaponController>()->weapon = weapon;
        return unit;
    }

    // An unknown id is recorded as a failure but does not stop the test, and the returned record
    // then still holds the null skill.
    static StatusContainerData Skill(std::string_view id) {
        StatusContainerData data;
        data.skillStatuses.push_back(SkillStatus::GetSkillStatus(id));
        EXPECT_TRUE(data.skillStatuses[0]) << id;
        return data;
    }

    // Writes the entries out as an asset and loads it back, so a probe passes through the same XML
    // reading as a real skill. The file has to be written first, and the load path leaves out the
    // extension.
    Ref<SkillStatus> Probe(const std::string& entries) {
        game.WriteAsset("resources/Probe.xml",
                        "<SkillStatus id=\"probe\"><conditionedStat>" + entries + "</conditionedStat></SkillStatus>");
        return Assets::Load<SkillStatus>("resources/Probe");
    }
};

}  // namespace

TEST_F(SkillEffects, APassiveBuffThatReadsTotalsCountsItsEntryWithoutFiringAgain) {
    const Ref<SkillStatus> skill = Probe(R"(<ConditionedStats>
        <data><statusValues><StatusValue statusType="burnBonus" value="0.5" /></statusValues></data>
        <buffs><StatusEffectValue id="Fur" statusEffectType="burn" chance="1" value="0.1" duration="3" /></buffs>
      </ConditionedStats>)");
    const Ref<Unit> hero = Fighter(100);
    StatusContainerData data;
    data.skillStatuses.push_back(skill);
    hero->statusContainer->CombineStatusData(data);
    const AfflictDetail* burn = hero->statusEffectController->afflicted.Find("Furburn");
    ASSERT_TRUE(burn);
    // The entry's own burnBonus of 0.5 raises its burn of 0.1 to 0.1 * (1 + 0.5) = 0.15. The key
    // joins the effect's id and kind, "Fur" and "burn".
    EXPECT_FLOAT_EQ(burn->statusEffectValue->value, 0.15f) << "the burn counted the entry's own bonus";

    // The start time is copied before the refresh, and half a second passes in between so that a
    // renewed buff shows a later time.
    const float applied = burn->startTime;
    game.Run(0.5);
    hero->statusContainer->RefreshData();
    EXPECT_GT(hero->statusEffectController->afflicted.At("Furburn").startTime, applied)
        << "every evaluation refreshes the buff";
}

TEST_F(SkillEffects, ConditionsNeedAWeaponInHandAndFollowHealth) {
    const StatusContainerData lastStand = Skill("skill_last_stand");
    const Ref<Unit> unarmed = Fighter(100);
    unarmed->statusContainer->CombineStatusData(lastStand);
    // 10 of 100 health is well under this skill's 30% limit, so the missing weapon is what keeps
    // the total at 0.
    unarmed->SetHealth(10);
    EXPECT_FLOAT_EQ(unarmed->statusContainer->data.GetTotalValue(StatusType::attack), 0);

    const Ref<Unit> hero = Armed(100);
    hero->statusContainer->CombineStatusData(lastStand);
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack), 0);
    // 29 of 100 is just under the limit. No RefreshData call follows, so setting the health has to
    // be enough to bring the bonus in.
    hero->SetHealth(29);
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack), 0.25f);
    EXPECT_EQ(hero->statusContainer->data.GetAllStatusValues().size(), 1);
}

TEST_F(SkillEffects, WeaponKindsAndTagsPickTheirWeapons) {
    // The rows with a total of 0 show that the skill passes over a weapon of the wrong kind.
    const std::vector<std::tuple<std::string, WeaponType, StatusType, float>> cases{
        {"skill_blast_expert", WeaponType::rpg, StatusType::radius, 0.2f},
        {"skill_blast_expert", WeaponType::grenade, StatusType::radius, 0.2f},
        {"skill_blast_expert", WeaponType::sniper, StatusType::radius, 0},
        {"skill_marksman", WeaponType::sniper, StatusType::criticalDamage, 0.5f},
        {"skill_marksman", WeaponType::shotgun, StatusType::criticalDamage, 0},
    };
    for (const auto& [id, kind, stat, total] : cases) {
        // Each case gets a new hero, since bonuses combined into a shared one would add up from
        // case to case.
        const Ref<Unit> hero = Armed(100, kind);
        hero->statusContainer->CombineStatusData(Skill(id));
        EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(stat), total) << id << " " << EnumName(kind);
    }
}

TEST_F(SkillEffects, TargetConditionsCountOnlyAgainstATargetThatMeetsThem) {
    const Ref<Unit> hero = Armed(100);
    hero->statusContainer->CombineStatusData(Skill("skill_fire_hunter"));
    const Ref<Unit> bear = Armed(100);
    StatusContainer* target = bear->statusContainer.Get();
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack, target), 0);
    // The fields are chance, value and duration. A chance of 1 makes the burn certain, so the
    // target's state does not hang on a roll.
    bear->statusEffectController->ApplyStatusEffect(Stats("burn;1;0.01;3"), 10);
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack, target), 0.2f);
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack), 0) << "no target, no bonus";
    EXPECT_TRUE(hero->statusContainer->data.GetAllStatusValues().empty());
}

TEST_F(SkillEffects, EnemiesAreCountedOnTheFieldOrWithinADistance) {
    const Ref<Unit> hero = Armed(100);
    hero->statusContainer->CombineStatusData(Skill("skill_crowd_brawler"));
    GameController::Init();
    // This is a reference to the list the condition counts, so units added to or removed from it
    // here change the next result.
    auto& enemies = GameController::allianceUnits.At(Alliance::enemy);
    for (const float x : {1.0f, 3.0f, 20.0f}) {
        const Ref<Unit> bear = Fighter(10);
        bear->Self().SetPosition({x, 0, 0});
        enemies.push_back(bear);
    }
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack), 0) << "two within 6 m";
    // The bears now stand at 1, 3 and 5, all within 6 m. Two were too few and three are enough,
    // and the move alone changes the total.
    enemies[2]->Self().SetPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(hero->statusContainer->data.GetTotalValue(StatusType::attack), 0.15f);

    // With a single value there is no distance limit and the whole list counts. Three enemies
    // satisfy a value of 2 but two do not, so the count has to exceed it.
    SkillCondition anywhere{.conditionType = SkillConditionType::enemyCount, .values = {2}};
    EXPECT_TRUE(anywhere.Holds(*hero->statusContainer, false));
    enemies.pop_back();
    EXPECT_FALSE(anywhere.Holds(*hero->statusContainer, false));
}

TEST_F(SkillEffects, AHurtHeroBelowHalfHealthStartsToRegenerate) {
    const Ref<Unit> hero = Armed(100);
    hero->statusContainer->CombineStatusData(Skill("skill_thick_fur"));
    // The first blow leaves 80 of 100 health, above half, and nothing starts. The second leaves 40
    // and sets off the regeneration.
    hero->AddHealth(-20, "Bear");
    EXPECT_TRUE(hero->statusEffectController->afflicted.empty());
    hero->AddHealth(-40, "Bear");
    EXPECT_TRUE(hero->statusEffectController->IsAfflicted(StatusEffectType::regenerate));
    // Just over a second gives time for one tick, which takes the health from 40 to 41.
    game.Run(1.05);
    EXPECT_FLOAT_EQ(hero->Health(), 41);
}

TEST_F(SkillEffects, PlaceholdersReadFieldsAndRunOverIndexes) {
    const Ref<SkillStatus> skill = Probe(R"(
      <ConditionedStats><data><statusValues><StatusValue statusType="attack" value="0.1" /></statusValues></data></ConditionedStats>
      <ConditionedStats><data><statusValues><StatusValue statusType="attack" value="0.2" /></statusValues></data></ConditionedStats>
      <ConditionedStats><data><statusValues><StatusValue statusType="attack" value="0.3" /></statusValues></data></ConditionedStats>)");
    const auto fill = [&](std::string_view text) { return SkillStatus::ReplaceFieldsInString(text, *skill); };
    // "[#]" repeats the path for each index, the text after the comma separates the results, and
    // "%" turns 0.1 into 10%.
    EXPECT_EQ(fill("{conditionedStat[#].data.statusValues[0].value,/%}"), "10%/20%/30%");
    EXPECT_EQ(
        fill("+{conditionedStat[1].data.statusValues[0].value%} and {conditionedStat[1].data.statusValues[0].value%}"),
        "+20% and 20%");
    EXPECT_EQ(fill("{conditionedStat[#].data.statusValues[0].value%}"), "10%") << "no separator, one value";
    // An index past the end leaves an empty string here, whereas GetSetField throws on one.
    EXPECT_EQ(fill("[{conditionedStat[5].data.statusValues[0].value}] {id}"), "[] probe");
    // The last "{id" has no closing brace and is kept as plain text.
    EXPECT_EQ(fill("{nothing}{id} {id"), "probe {id") << "a path that leads nowhere leaves nothing";
}

TEST_F(SkillEffects, ATalentLevelDescribesItselfWithTheTextOfItsBaseId) {
    // The level's number is part of the id. Level 3 shows three times the base figures, 3 * 3% =
    // 9% and 3 * 10% = 30%, in the wording of the base.
    const std::string level3 = SkillStatus::GetSkillStatus("talent_keen_eye3")->GetDescription();
    EXPECT_EQ(level3, "Critical chance +9% and critical damage +30%");
    // PrintAll puts nothing between the descriptions, so the two sentences run together.
    EXPECT_EQ(SkillStatus::PrintAll(
                  {SkillStatus::GetSkillStatus("talent_keen_eye"), SkillStatus::GetSkillStatus("skill_last_stand")}),
              "Critical chance +3% and critical damage +10%Below 30% health, attack +25%");
}

TEST_F(SkillEffects, ASummonedPawHitsWithAShareOfTheWeaponsDamage) {
    const Ref<SummonProjectileSO> summon = Assets::Load<SummonProjectileSO>("resources/Summons/Paw Strike");
    // A chance of 1 takes the roll out of the test.
    summon->summonChance = 1;
    const Ref<Unit> hero = Armed(100);
    const Ref<SceneObject> bear = game.SpawnXml(
        R"(<Object name="Bear" layer="Enemy" position="1.6 0 0"><Unit health="500" /><Rigidbody useGravity="false" /><BoxCollider size="1 2 1" /></Object>)");
    const Ref<WeaponController> controller = hero->GetComponent<WeaponController>();
    const float share = 0.5f * controller->CalcDamage(0, controller->weapon, hero->statusContainer->data, nullptr);
    // A share of 0 would let the health checks below pass without a hit.
    ASSERT_GT(share, 0);

    summon->Summon(hero->statusContainer, nullptr);
    EXPECT_FLOAT_EQ(summon->projectile->damage, share) << "written into the template";
    game.Run(0.2);
    EXPECT_FLOAT_EQ(bear->GetComponent<Unit>()->Health(), 500 - share);

    // From here the summon needs a target and gets none, so the bear must keep the health the
    // first paw left it.
    summon->summonOnTarget = true;
    summon->Summon(hero->statusContainer, nullptr);
    game.Run(0.2);
    EXPECT_FLOAT_EQ(bear->GetComponent<Unit>()->Health(), 500 - share) << "no target, no paw";
}

using EarlySkills = BareGameTest;

TEST_F(EarlySkills, AHitHealsThroughLifestealOnlyOnceTheSceneHasRunForASecond) {
    const Ref<Unit> hero = game.SpawnXml(R"(<Object name="Hero"><Unit health="100" /><StatusContainer />
                                              <StatusEffectController /></Object>)")
                               ->GetComponent<Unit>();
    game.Step();
    // Half health leaves room for healing to show below the maximum of 100.
    hero->SetHealth(50);
    StatusContainerData lifesteal;
    lifesteal.skillStatuses.push_back(SkillStatus::GetSkillStatus("skill_lifesteal"));
    hero->statusContainer->CombineStatusData(lifesteal);
    const StatusContainerData& data = hero->statusContainer->data;
    // Only one step has run, so this hit comes within the first second and heals nothing.
    data.TriggerBuff(SkillTriggerType::hit, nullptr, 100);
    EXPECT_FLOAT_EQ(hero->Health(), 50);
    game.Run(1.1);
    data.TriggerBuff(SkillTriggerType::attack, nullptr, 100);
    EXPECT_FLOAT_EQ(hero->Health(), 50) << "another event";
    data.TriggerBuff(SkillTriggerType::hit, nullptr, 100);
    EXPECT_FLOAT_EQ(hero->Health(), 55) << "5 % of the hit's 100";
}
