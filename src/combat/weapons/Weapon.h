#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/WeaponData.h"
#include "data/tables/CachedFormula.h"
#include "platform/scene/Component.h"

class AudioClip;
class LineRenderer;
class Projectile;
class Sprite;
class SpriteRenderer;
class StatusContainer;
class WeaponController;

/// A weapon's row, level and ammunition, the stats that follow from them, and its look and sounds. It does not fire
/// by itself: a `WeaponController` wields it.
class Weapon final : public Component {
public:
    static void Describe(Type<Weapon>& type);

    const std::string& Id() const { return weaponData->id; }
    /// Takes the row anew from the tables, refills the ammunition and puts the row's stats in its container.
    void RefreshData();

    int Level() const { return level; }
    /// The templates of `GlobalReferences::allWeapons` refuse: they follow the save.
    void SetLevel(int value);
    /// Takes the level from the save.
    void LoadLevel();
    int MaxLevel() const;
    bool IsMaxed() const { return level == MaxLevel(); }

    int Ammo() const { return ammo; }
    void SetAmmo(int value);
    /// 0 is unlimited. Its wielder's `maxAmmo` stat, with this weapon's own stats, raises it.
    int MaxAmmo() const;

    /// A chained weapon takes a share of its parent's.
    float Damage() const;
    /// Seconds between attacks.
    float Delay() const;
    float HoldToShoot() const;
    int Price() const;
    /// The delay since the last attack has passed; the wielder's attack speed does not count here.
    bool Ready() const;
    /// Level, damage, ammunition and attacks per second, one a line; `withTitle` names each.
    std::string PrintBasicStatus(bool withTitle) const;

    /// Its picture on buttons and screens.
    Ref<Sprite> Icon() const;
    /// Its own stats, found or added on first use.
    StatusContainer& GetStatusContainer();
    Ref<SpriteRenderer> Renderer() const { return spriteRenderer; }
    /// Shown while a hold-to-shoot weapon is fully charged.
    Ref<LineRenderer> Line() const { return line; }

    /// A template sets only the id.
    std::shared_ptr<WeaponData> weaponData = std::make_shared<WeaponData>();
    /// Executed together with this one at each attack.
    Ref<Weapon> weaponChain;
    /// What each shot launches; none shoots rays.
    Ref<Projectile> projectile;
    /// Handed to a projectile that flies from the dummy.
    Ref<SceneObject> projectileVFX;
    /// 0 is no limit; beyond it the oldest goes.
    int maxProjectileCount = 0;
    /// The loaded projectile drawn on the weapon, hidden while one is in flight.
    Ref<SpriteRenderer> dummyProjectile;
    Ref<AudioClip> sfx;
    /// The attack sound loops while it keeps firing.
    bool loopSfx = false;
    Ref<AudioClip> emptySfx;
    Ref<AudioClip> changeSfx;
    /// At the muzzle at each attack.
    Ref<SceneObject> executeVfx;
    /// When the attack's motion begins.
    Ref<SceneObject> attackVFX;
    /// At the muzzle while it charges.
    Ref<SceneObject> holdVfx;
    /// At each hit.
    Ref<SceneObject> hitVfx;
    /// Seconds that the wielder stands after an attack.
    float stopAfterAttack = 0;
    /// The tracer of its rays; none takes the wielder's.
    Ref<LineRenderer> bulletLine;
    float lastAttack = -9999;
    Ref<Sprite> inActiveSprite;
    /// Its look just after an attack.
    Ref<Sprite> activeSprite;
    /// The muzzle.
    Ref<SceneObject> spawnPoint;
    /// The animator trigger of its attack; empty is "attack".
    std::string attackTriggerName;
    /// Set while it runs as another weapon's chain.
    Ref<Weapon> parentWeapon;
    Ref<WeaponController> weaponController;
    /// Its live projectiles, kept only with a `maxProjectileCount`.
    std::vector<Ref<Projectile>> instanceProjectiles;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowLevelGlow();

    Ref<StatusContainer> statusContainer;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<LineRenderer> line;
    int level = 1;
    int ammo = 0;
    // A crowd's weapons ask for these every frame, and they change only with the level, the row or the tables.
    mutable CachedFormula ammoFormula{"ammoWeapon"};
    mutable CachedFormula damageFormula{"damageWeapon"};
    mutable CachedFormula delayFormula{"delayWeapon"};
    mutable CachedFormula holdFormula{"delayWeapon"};
};
