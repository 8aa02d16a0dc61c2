/*
 * Turns a weapon's row and level into the numbers that its wielder and the screens ask for. The
 * row supplies base values, the formulas scale them by level at each call, and only the remaining
 * ammunition is stored. The maximum ammunition also depends on the wielder's stats, so asking for
 * it goes back through the controller. A chained weapon takes its damage from its parent instead
 * of from the formula.
 */
#include "combat/weapons/Weapon.h"

#include <array>

#include "combat/stats/StatusContainer.h"
#include "combat/weapons/MaterialGlow.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/inventory/Inventory.h"

REGISTER_TYPE(Weapon);

namespace {

constexpr int levelsPerTier = 20;
/// Green, blue, purple and orange, for levels 21 to 40, 41 to 60, 61 to 80 and 81 to 100.
constexpr std::array<Color, 4> tierGlows{Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(0.5f, 0, 0.5f, 1),
                                         Color(1, 0.5f, 0, 1)};

double Formula(std::string_view id, int level, float baseValue) {
    return FormulaData::GetFormulaValue(id, static_cast<float>(level), baseValue);
}

}  // namespace

void Weapon::Describe(Type<Weapon>& type) {
    type.Field("weaponData", &Weapon::weaponData);
    type.Field("weaponChain", &Weapon::weaponChain);
    type.Field("projectile", &Weapon::projectile);
    type.Field("projectileVFX", &Weapon::projectileVFX);
    type.Field("maxProjectileCount", &Weapon::maxProjectileCount);
    type.Field("dummyProjectile", &Weapon::dummyProjectile);
    type.Field("sfx", &Weapon::sfx);
    type.Field("loopSfx", &Weapon::loopSfx);
    type.Field("emptySfx", &Weapon::emptySfx);
    type.Field("changeSfx", &Weapon::changeSfx);
    type.Field("executeVfx", &Weapon::executeVfx);
    type.Field("attackVFX", &Weapon::attackVFX);
    type.Field("holdVfx", &Weapon::holdVfx);
    type.Field("hitVfx", &Weapon::hitVfx);
    type.Field("stopAfterAttack", &Weapon::stopAfterAttack);
    type.Field("bulletLine", &Weapon::bulletLine);
    type.Field("activeSprite", &Weapon::activeSprite);
    type.Field("spawnPoint", &Weapon::spawnPoint);
    type.Field("level", &Weapon::level);
    type.Field("attackTriggerName", &Weapon::attackTriggerName);
}

void Weapon::OnCreate() {
    spriteRenderer = Self().GetComponentInChildren<SpriteRenderer>(Inactive::include);
    line = GetComponent<LineRenderer>();
    if (spriteRenderer) inActiveSprite = spriteRenderer->GetSprite();
    // Starts full, on whatever row and level the weapon holds at creation.
    ammo = MaxAmmo();
}

void Weapon::OnStart() {
    ShowLevelGlow();
}

// Called only at start, so a level set later does not change the glow.
void Weapon::ShowLevelGlow() {
    const Ref<MaterialGlow> glow = GetComponent<MaterialGlow>();
    if (!glow) return;
    // Integer division sorts the levels: 20 gives 19 / 20 - 1 = -1 and no glow, 21 gives 0 and
    // green, 100 gives 3 and orange. Level 101 would give 4, which the bounds check below leaves
    // without a glow.
    const int tier = (level - 1) / levelsPerTier - 1;
    if (tier >= 0 && tier < static_cast<int>(tierGlows.size())) glow->SetGlowColor(tierGlows[tier]);
}

void Weapon::RefreshData() {
    // The id of the present row is the key, so `weaponData` must carry one beforehand. When the
    // tables have no such row the present one stays, and the rest of the method works from it.
    if (const auto row = SHVAsset::Main().GetFromSheet<WeaponData>(Id())) {
        weaponData = row;
    } else {
        Log::Warning("cannot find {} in Weapon Data sheet", Id());
    }
    ammo = MaxAmmo();
    // The row's stats replace the weapon's own, even when the row has none any more.
    StatusContainer& stats = GetStatusContainer();
    if (weaponData->statusData.empty()) stats.Clear();
    stats.ParseStatusData(weaponData->statusData, false);
}

void Weapon::SetLevel(int value) {
    if (Lists::Contains(GlobalReferences::Instance().allWeapons, this))
        return Log::Error("Can't set weapon level in Global References");
    // Neither this nor `LoadLevel` refills the ammunition; `RefreshData` does, from the level held
    // when it runs, so set the level first.
    level = std::min(value, MaxLevel());
}

void Weapon::LoadLevel() {
    level = std::min(DataStorage::currentData->levelWeapons.At(Id()), MaxLevel());
}

int Weapon::MaxLevel() const {
    const Ref<Item> item = Inventory::AllItems().ValueOr(Id());
    // A weapon that is no inventory item has no rarity to limit it.
    if (!item) return 100;
    switch (item->itemData->rarity) {
        case Rarity::Common: return 40;
        case Rarity::Rare:
        case Rarity::Epic: return 60;
        default: return 20;
    }
}

void Weapon::SetAmmo(int value) {
    // An unlimited weapon has a maximum of 0, so its count stays at 0 whatever is set;
    // `WeaponController::HaveAmmo` therefore looks at the maximum as well.
    ammo = std::max(0, std::min(value, MaxAmmo()));
}

int Weapon::MaxAmmo() const {
    const double value = ammoFormula.Value(static_cast<float>(level), static_cast<float>(weaponData->ammo));
    if (!weaponController) return TruncateToInt(value);
    // A formula value of 10 with a stat total of 0.25 gives 12.5, cut to 12. `TotalWith` counts
    // this weapon's own stats even while another one is in hand.
    return TruncateToInt(value * (1 + weaponController->TotalWith(*this, StatusType::maxAmmo)));
}

float Weapon::Damage() const {
    // For a chained weapon the row's damage is a factor: a parent that deals 20 and a row value of
    // 0.5 give 10. Its own level plays no part, and a chain of several links multiplies the
    // factors.
    if (parentWeapon) return parentWeapon->Damage() * weaponData->damage;
    return static_cast<float>(damageFormula.Value(static_cast<float>(level), weaponData->damage));
}

float Weapon::Delay() const {
    return static_cast<float>(delayFormula.Value(static_cast<float>(level), weaponData->delay));
}

float Weapon::HoldToShoot() const {
    return static_cast<float>(holdFormula.Value(static_cast<float>(level), weaponData->holdToShoot));
}

int Weapon::Price() const {
    // Levels divisible by 20 cost five times as much. The formula's result is cut to an integer
    // before the factor, so 10.9 at level 20 costs 50, not 54.
    const int evolution = level % levelsPerTier == 0 ? 5 : 1;
    return TruncateToInt(Formula("priceWeapon", level, static_cast<float>(weaponData->basePrice))) * evolution;
}

bool Weapon::Ready() const {
    // The initial `lastAttack` lies far in the past, so that a new weapon need not wait for its
    // first shot.
    return Delay() <= Time::Now() - lastAttack;
}

std::string Weapon::PrintBasicStatus(bool withTitle) const {
    const std::string damage = Numbers::Format(Damage(), "0.#");
    // Charging counts as part of each attack: a delay of 0.3 and a hold of 0.2 seconds print as
    // 2/s.
    const std::string speed = Numbers::Format(1 / (Delay() + HoldToShoot()), "0.#") + "/s";
    if (!withTitle) return fmt::format("{}\n{}\n{}", damage, MaxAmmo(), speed);
    return fmt::format("LEVEL\t{}\nDMG\t\t{}\nAMMO\t\t{}\nASPD\t\t{}", level, damage, MaxAmmo(), speed);
}

Ref<Sprite> Weapon::Icon() const {
    if (activeSprite) return activeSprite;
    // A weapon whose `OnCreate` has not run has no renderer stored yet, so its children are
    // searched, inactive ones included.
    const Ref<SpriteRenderer> renderer =
        spriteRenderer ? spriteRenderer : Self().GetComponentInChildren<SpriteRenderer>(Inactive::include);
    return renderer ? renderer->GetSprite() : nullptr;
}

StatusContainer& Weapon::GetStatusContainer() {
    if (!statusContainer) statusContainer = Self().GetOrAddComponent<StatusContainer>();
    return *statusContainer;
}
