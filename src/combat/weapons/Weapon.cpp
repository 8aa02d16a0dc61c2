#include "combat/weapons/Weapon.h"

#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/inventory/Inventory.h"

REGISTER_TYPE(Weapon);

void Weapon::Describe(Type<Weapon>& type) {
    type.Field("weaponData", &Weapon::weaponData);
    type.Field("activeSprite", &Weapon::activeSprite);
    type.Field("spawnPoint", &Weapon::spawnPoint);
    type.Field("level", &Weapon::level);
}

void Weapon::OnCreate() {
    ammo = MaxAmmo();
}

void Weapon::RefreshData() {
    if (const auto row = SHVAsset::Main().GetFromSheet<WeaponData>(Id())) {
        weaponData = row;
    } else {
        Log::Warning("cannot find {} in Weapon Data sheet", Id());
    }
    ammo = MaxAmmo();
}

void Weapon::SetLevel(int value) {
    if (Lists::Contains(GlobalReferences::Instance().allWeapons, this))
        return Log::Error("Can't set weapon level in Global References");
    level = std::min(value, MaxLevel());
}

void Weapon::LoadLevel() {
    level = std::min(DataStorage::currentData->levelWeapons.At(Id()), MaxLevel());
}

int Weapon::MaxLevel() const {
    const Ref<Item> item = Inventory::AllItems().ValueOr(Id());
    if (!item) return 100;
    switch (item->itemData->rarity) {
        case Rarity::Common: return 40;
        case Rarity::Rare:
        case Rarity::Epic: return 60;
        default: return 20;
    }
}

void Weapon::SetAmmo(int value) {
    ammo = std::max(0, std::min(value, MaxAmmo()));
}

int Weapon::MaxAmmo() const {
    return TruncateToInt(
        FormulaData::GetFormulaValue("ammoWeapon", static_cast<float>(level), static_cast<float>(weaponData->ammo)));
}

float Weapon::Damage() const {
    return static_cast<float>(
        FormulaData::GetFormulaValue("damageWeapon", static_cast<float>(level), weaponData->damage));
}

float Weapon::Delay() const {
    return static_cast<float>(
        FormulaData::GetFormulaValue("delayWeapon", static_cast<float>(level), weaponData->delay));
}

float Weapon::HoldToShoot() const {
    return static_cast<float>(
        FormulaData::GetFormulaValue("delayWeapon", static_cast<float>(level), weaponData->holdToShoot));
}

std::string Weapon::PrintBasicStatus(bool withTitle) const {
    const std::string damage = Numbers::Format(Damage(), "0.#");
    const std::string speed = Numbers::Format(1 / (Delay() + HoldToShoot()), "0.#") + "/s";
    if (!withTitle) return fmt::format("{}\n{}\n{}", damage, MaxAmmo(), speed);
    return fmt::format("LEVEL\t{}\nDMG\t\t{}\nAMMO\t\t{}\nASPD\t\t{}", level, damage, MaxAmmo(), speed);
}

Ref<Sprite> Weapon::Icon() const {
    return activeSprite ? activeSprite : Self().GetComponentInChildren<SpriteRenderer>(Inactive::include)->GetSprite();
}
