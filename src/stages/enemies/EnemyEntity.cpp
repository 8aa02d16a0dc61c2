/*
 * Turns a table row into a fighter and takes it down again. OnCreate copies the row, finds the
 * components beside it, lists the unit with its side and ties the unit's death to Die;
 * RefreshStats then combines the row with the current stage. MakeStageBoss alters the copied
 * multipliers and runs RefreshStats again. Die switches the parts off, takes the unit off its
 * side's list, pays experience, reports the kill and raises onDeath last.
 */
#include "stages/enemies/EnemyEntity.h"

#include <cmath>

#include "app/log/MyLog.h"
#include "combat/movement/Movement.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectValue.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVAsset.h"
#include "data/utility/ExpBase.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"

namespace {

constexpr float bossScale = 1.5f;
constexpr float bardBossEffects = 1.2f;
constexpr float shieldBreaksBelow = 0.3f;
constexpr float corpseSeconds = 2;
constexpr Vec3 spawnEffectOffset{0, 2.5f, -0.5f};

}  // namespace

void EnemyEntity::Describe(Type<EnemyEntity>& type) {
    type.Field("enemyData", &EnemyEntity::enemyData);
    type.Field("spawnEffect", &EnemyEntity::spawnEffect);
    type.Field("shield", &EnemyEntity::shield);
    type.Field("alliance", &EnemyEntity::alliance);
    type.Field("isBoss", &EnemyEntity::isBoss);
    type.Field("isLog", &EnemyEntity::isLog);
    type.Field("onDeath", &EnemyEntity::onDeath);
    type.Action("Die", &EnemyEntity::Die);
}
REGISTER_TYPE(EnemyEntity);

float EnemyEntity::StrengthFactor() {
    return std::pow(2.f, static_cast<float>(StageSelect::DifficultyIndex()));
}

float EnemyEntity::RewardFactor() {
    return std::pow(1.5f, static_cast<float>(StageSelect::DifficultyIndex()));
}

void EnemyEntity::RefreshData() {
    const std::shared_ptr<EnemyData> row = SHVAsset::Main().GetFromSheet<EnemyData>(enemyData.id);
    // A missing row clears the id as well, and RefreshStats then leaves the unit's health and the
    // weapon's damage alone.
    enemyData = row ? *row : EnemyData{};
    // A multiplier of 0 would make the maximum health 0, so it counts as 1; an empty record ends
    // up here too.
    if (enemyData.healthMultiplier == 0) {
        enemyData.healthMultiplier = 1;
        MyLog::Log("Enemy data health zero!");
    }
}

void EnemyEntity::OnCreate() {
    RefreshData();
    movement = GetComponent<Movement>();
    weaponController = GetComponent<WeaponController>();
    unit = GetComponent<Unit>();
    animator = Self().GetComponentInChildren<Animator>();
    colliders = Self().GetComponents<Collider>();
    if (alliance != Alliance::none && unit) GameController::allianceUnits[alliance].push_back(unit);
    statusContainer = Self().GetOrAddComponent<StatusContainer>();
    if (spawnEffect) Spawn(spawnEffect, Self().Position() + spawnEffectOffset, Quat(1, 0, 0, 0));
    if (!unit) return;
    // Whatever subscribed to the unit's death before this point is dropped. Code that must react
    // to the death can listen to onDeath instead, which Die raises.
    unit->die.ClearAll();
    unit->die.Subscribe(this, [this] { Die(); });
    if (!enemyData.id.empty() && movement) movement->speed = enemyData.speed;
    if (weaponController && weaponController->weapon) weaponController->weapon->RefreshData();
    if (shield) {
        unit->onDamaged.Subscribe(this, [this] {
            if (shield && unit->GetHealthPercent() < shieldBreaksBelow) shield->SetActive(false);
        });
    }
    RefreshStats();
}

void EnemyEntity::RefreshStats() {
    const StageData* row = StageSpawner::stageData.get();
    if (!row || !unit) return;
    const bool known = !enemyData.id.empty();
    if (known) statusContainer->ParseStatusData(enemyData.statusData, true);
    // The parse above has to come first, as this raises the effects held by then by a fifth.
    // MakeStageBoss sets isBoss before it calls RefreshStats, so the test holds there.
    if (enemyData.id == "bard_bear" && isBoss) {
        for (const auto& effect : statusContainer->data.statusEffectValues) effect->value *= bardBossEffects;
    }
    // Base health 100 with a multiplier of 1.5 at difficulty index 2 gives 100 * 1.5 * 4 = 600.
    if (known)
        unit->SetMaxHealth(enemyData.healthMultiplier * static_cast<float>(row->baseHealth) * StrengthFactor(), true);
    if (weaponController && weaponController->weapon && known) {
        Weapon& weapon = *weaponController->weapon;
        // The row is the table's own: each fighter writes into a copy of its own.
        weapon.weaponData = std::make_shared<WeaponData>(*weapon.weaponData);
        // Worked out from the stage's base damage, not from the weapon's present one, so a second
        // refresh does not compound it.
        weapon.weaponData->damage = enemyData.damageMultiplier * row->baseDamage * StrengthFactor();
        if (isLog) MyLog::LogError(fmt::format("set damage to {}", weapon.Damage()));
    }
    for (const std::string& itemId : row->drops) {
        const Ref<Item> item = Inventory::AllItems().ValueOr(itemId);
        // An item that the inventory does not know gets a chance of 0. Otherwise a rate of 0.02
        // with a multiplier of 1.5 at difficulty index 2 gives 0.02 * 1.5 * 2.25 = 0.0675.
        const float rate = item ? item->itemData->dropRate : 0;
        const Ref<GameController> controller = GameController::instance;
        unit->dropChances.push_back({rate * enemyData.dropRateMultiplier * RewardFactor(),
                                     controller ? controller->dropItemTemplate : nullptr, itemId});
    }
    const float gold = enemyData.goldMultiplier * static_cast<float>(row->baseGold) * RewardFactor();
    // Cleared first, so that a refresh replaces the old amount of gold. The handler changes just
    // the pickups that already carry gold; others keep their 0.
    unit->onRandomDrop.ClearAll();
    unit->onRandomDrop.Subscribe(this, [gold](const Ref<SceneObject>& dropped) {
        const Ref<Pickable> pickup = dropped->GetComponent<Pickable>();
        if (pickup && pickup->gold != 0) pickup->gold = gold;
    });
    const auto coin = std::ranges::find_if(
        unit->dropChances, [](const DropChance& entry) { return entry.drop && entry.drop->Name() == "Coin"; });
    if (coin != unit->dropChances.end())
        coin->chance = row->baseGold == 0 ? 0 : coin->chance * enemyData.dropRateMultiplier;
    if (!dropsAdded) {
        dropsAdded = true;
        for (const DropChance& entry : GlobalReferences::Instance().defaultDrops) unit->dropChances.push_back(entry);
    }
    unit->dropCount = enemyData.dropCount;
}

void EnemyEntity::MakeStageBoss() {
    if (!enemyData.boss) {
        // Without this row the multipliers stay as they are, yet the enemy still grows and counts
        // as the stage boss.
        if (const std::shared_ptr<EnemyData> boss = SHVAsset::Main().GetFromSheet<EnemyData>("normal_boss")) {
            enemyData.healthMultiplier *= boss->healthMultiplier;
            enemyData.damageMultiplier *= boss->damageMultiplier;
            enemyData.speed *= boss->speed;
            enemyData.goldMultiplier *= boss->goldMultiplier;
            enemyData.dropRateMultiplier *= boss->dropRateMultiplier;
        }
        Self().SetLocalScale(Self().LocalScale() * bossScale);
        isBoss = true;
    }
    if (!unit) return;
    // Acts on the first damage that leaves the boss below half health. The raised resistance also
    // marks the change as done, so later hits return early; a unit that already has a resistance
    // of 1 or more skips it altogether.
    unit->onDamaged.Subscribe(this, [this] {
        if (unit->knockbackResist >= 1 || unit->GetHealthPercent() >= 0.5f) return;
        unit->knockbackResist = 1;
        if (unit->healthUI) {
            if (const Ref<Animator> show = unit->healthUI->Self().Parent()->GetComponent<Animator>())
                show->SetEnabled(true);
        }
    });
    RefreshStats();
    ShowHealthBar(true);
}

void EnemyEntity::ShowHealthBar(bool state) {
    if (unit && unit->healthUI) unit->healthUI->Self().Parent()->SetActive(state);
}

void EnemyEntity::RemoveDrops(const std::string& pickupName) {
    if (!unit) return;
    std::erase_if(unit->dropChances,
                  [&](const DropChance& entry) { return entry.drop && entry.drop->Name() == pickupName; });
}

void EnemyEntity::Die() {
    // With an animator the body stays for 2 seconds to play its death, which is why the fighting
    // parts and the colliders are switched off below.
    animator ? Self().DestroyAfter(corpseSeconds) : Self().Destroy();
    if (shield) shield->SetActive(false);
    if (unit && unit->healthUI) ShowHealthBar(false);
    if (weaponController) weaponController->SetEnabled(false);
    if (unit) unit->SetEnabled(false);
    if (movement) movement->SetEnabled(false);
    SetEnabled(false);
    if (animator) animator->SetBool("die", true);
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(false);
    }
    // Done before the rewards and onDeath, so that listeners who look through the side's units no
    // longer find this one.
    Unlist();
    const StageData* row = StageSpawner::stageData.get();
    const Ref<PlayerController> player = PlayerController::Instance();
    if (row && player && player->statusContainer && player->statusContainer->expGameplay) {
        const float exp = enemyData.expMultiplier * static_cast<float>(row->baseExp) * RewardFactor();
        // Fractions are cut off: base experience 5 with a multiplier of 1 at difficulty index 1
        // makes 7.5 and pays 7.
        player->statusContainer->expGameplay->ExpPlus(std::trunc(exp));
    }
    QuestSystem::QuestProgress(
        {"kill", enemyData.boss ? "boss" : "minion", enemyData.id, StageSelect::DifficultyName(), row ? row->id : ""});
    onDeath.Raise();
}

// Die, OnDisable and OnDestroy all call this, so it may run more than once for one fighter;
// erasing a unit that is no longer listed does nothing.
void EnemyEntity::Unlist() {
    if (alliance == Alliance::none || !unit) return;
    if (std::vector<Ref<Unit>>* units = GameController::allianceUnits.Find(alliance)) std::erase(*units, unit);
}

void EnemyEntity::OnDisable() {
    Unlist();
}

void EnemyEntity::OnDestroy() {
    Unlist();
}
