#pragma once

#include <memory>
#include <string>

#include "combat/weapons/WeaponData.h"
#include "platform/scene/Component.h"

class Sprite;

/// A weapon's row, level and ammunition, and the stats that follow from them. It does not fire by itself.
class Weapon final : public Component {
public:
    static void Describe(Type<Weapon>& type);

    const std::string& Id() const { return weaponData->id; }
    /// Takes the row anew from the tables and refills the ammunition.
    void RefreshData();

    int Level() const { return level; }
    /// The templates of `GlobalReferences::allWeapons` refuse: they follow the save.
    void SetLevel(int value);
    /// Takes the level from the save.
    void LoadLevel();
    int MaxLevel() const;

    int Ammo() const { return ammo; }
    void SetAmmo(int value);
    /// 0 is unlimited.
    int MaxAmmo() const;

    float Damage() const;
    /// Seconds between attacks.
    float Delay() const;
    float HoldToShoot() const;
    /// Level, damage, ammunition and attacks per second, one a line; `withTitle` names each.
    std::string PrintBasicStatus(bool withTitle) const;

    /// Its picture on buttons and screens.
    Ref<Sprite> Icon() const;

    /// A template sets only the id.
    std::shared_ptr<WeaponData> weaponData = std::make_shared<WeaponData>();
    /// Its look just after an attack.
    Ref<Sprite> activeSprite;
    /// The muzzle.
    Ref<SceneObject> spawnPoint;

private:
    void OnCreate() override;

    int level = 1;
    int ammo = 0;
};
