#pragma once

#include <map>
#include <optional>
#include <vector>

#include "combat/stats/StatusContainerData.h"
#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Layer.h"
#include "stages/run/Alliance.h"

class Collider;
class Rigidbody;
class Sprite;
class SpriteRenderer;
class Weapon;
class WeaponController;

/// Whatever a weapon launches that is no ray: a bullet or rocket that flies straight, a grenade under gravity, a shell
/// that travels to a point beside the nearest foe, a homing missile, a mine or area that goes off after a delay, a zone
/// that hurts what stays inside. It settles its hits through the launching controller, or takes health itself.
class Projectile final : public Component, public ContactListener {
public:
    static void Describe(Type<Projectile>& type);

    /// From a weapon: its row's range and radius, and its damage. A sprite or an effect given replaces its own.
    void Launch(const Ref<WeaponController>& weaponController, const Ref<Weapon>& weapon,
                const Ref<Sprite>& overrideSprite = nullptr, const Ref<SceneObject>& overrideVFX = nullptr);
    void Launch(float newRange, float newRadius, float newDamage, const Ref<WeaponController>& weaponController);
    /// Again, with its own values and controller.
    void Launch();
    /// Finds the target point and sets off toward it, or shows where it will go off.
    void Move();
    void SpawnVfx();
    /// Goes off: damages `colHit` and every collider of its layers within its radius.
    void Explode(Collider* colHit);
    void Damage(SceneObject& obj, std::optional<Vec3> fromPos);

    bool HasHit() const { return doneHit; }
    float Range() const { return range; }
    float Radius() const { return radius; }

    /// Units a second.
    float speed = 0;
    /// Seconds after launch at which it goes off; 0 is never.
    float explodeDelay = 0;
    LayerMask layer;
    /// Its explosion or impact.
    Ref<SceneObject> vfx;
    /// The timed effect lags the explosion by this; below 0 the effect also goes when it ends without exploding.
    float offsetVfxDelay = 0;
    /// Over a unit hit without a controller.
    Ref<SceneObject> hitVFX;
    float damage = 0;
    float damageMultiplier = 1;
    /// Seconds between ticks on what stays inside; 0 hits once.
    float dotDelay = 0;
    /// Reacts to contact though it does not fly.
    bool explodeOnContact = false;
    /// How far the target point strays around its unit, in x and z.
    Vec2 randomOffsetRange{0};
    /// The side whose nearest unit it goes for; none goes nowhere.
    Alliance targetAlliance = Alliance::none;
    Ease easeType = Ease::linear;
    /// Goes when its controller is disabled.
    bool controllerDependent = false;
    /// Stays after it goes off or hits.
    bool dontDestroyOnExplode = false;
    bool faceTarget = false;
    /// Marks where it will go off on the ground.
    bool showDecalWarning = false;
    /// Takes the launching weapon's size.
    bool scaleToWeapon = true;
    /// Steers toward its point every step instead of sliding there.
    bool homing = false;
    /// Falls to the ground over a second as it goes, when it is timed.
    std::optional<Ease> easeTypeY;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SceneObject> circleWarn;
    Ref<WeaponController> usedWeaponcontroller;
    StatusContainerData usedStatusData;
    Ref<Weapon> usedWeapon;
    Event<> onDestroy;
    Ref<SceneObject> spawnedVfx;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Contact(Collider& other);
    /// Reports what a fast flight passed through between two steps without touching it at either.
    void SweepPassed();
    Vec3 DrawTargetPoint(const SceneObject& unit) const;
    void ShowWarning(Vec3 at);
    Routine TickDamage(Ref<Collider> other);

    /// What a hit needs of the projectile, kept for the hits of an explosion that it does not live to see.
    struct Strike {
        Ref<WeaponController> controller;
        Ref<Weapon> weapon;
        StatusContainerData stats;
        float damage = 0;
        Ref<SceneObject> hitVFX;
    };
    Strike TakeStrike() const;
    static Routine HitArea(Strike strike, std::vector<Ref<Collider>> colliders, Vec3 from);
    static void Hit(const Strike& strike, SceneObject& obj, Vec3 here, Vec3 from);

    Ref<Collider> col;
    Ref<Rigidbody> rb;
    float range = 20;
    float radius = 0;
    Vec3 startPos{0};
    Vec3 targetPoint{0};
    /// `range` along the launch direction: where a targeted shot goes when its side has nobody left.
    Vec3 aheadOfLaunch{0};
    Vec3 lastStepPosition{0};
    bool launched = false;
    bool exploded = false;
    bool doneHit = false;
    std::vector<Ref<Collider>> hits;
    std::vector<Ref<Collider>> touching;
    std::map<const Collider*, RoutineHandle> ticks;
};
