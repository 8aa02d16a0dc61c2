#pragma once

#include <string>

#include "combat/weapons/WeaponData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class Animator;
class Camera;

/// The debug scene's test rig, driven by the keyboard: left and right walk, Z swings the blade, X draws the rifle and
/// holds its trigger. It hits whatever its rays reach, and dummies flinch.
class VovevControl final : public Component {
public:
    static void Describe(Type<VovevControl>& type);

    void ChangeWeaponType(WeaponType type);
    void RangedAttackPressed();
    void RangedAttackReleased();

    // Called by the attack clips.
    void MeleeAttack();
    void Shoot();
    void DropShell(const std::string& point);

    WeaponType Weapon() const { return weapon; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Walk();
    void Strike(SceneObject& target);
    Ref<SceneObject> SpawnAt(const Ref<SceneObject>& original, Vec3 point) const;

    float moveSpd = 4;
    float recoil = 2;
    LayerMask hitMask;
    Ref<SceneObject> wpn_rifle;
    Ref<SceneObject> wpn_melee;
    Ref<SceneObject> bullet_blitz;
    Ref<SceneObject> rubber_bullet;
    Ref<SceneObject> meleeHitFx;
    Ref<SceneObject> bulletHitFx;
    Ref<Animator> animator;
    bool isFacingRight = true;
    bool isShooting = false;
    /// X was down in the last frame: its release stops the key's shooting, and not the on-screen button's.
    bool xHeld = false;
    float timer = 0;
    float cooldown = 0.13f;
    Vec2 faceRight{1, 1};
    Vec2 faceLeft{-1, 1};
    Ref<Camera> mainCam;
    int anim_melee = 2;
    int anim_rifle = 3;
    WeaponType weapon = WeaponType::melee;
};
