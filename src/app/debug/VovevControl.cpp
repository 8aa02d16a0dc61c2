/*
 * Drives a test character from the keyboard and from named actions: she walks, swaps between blade
 * and rifle, and attacks. OnUpdate only sets the animator's "attack" trigger; the blow itself is
 * in MeleeAttack and Shoot, which are offered as actions. Both cast a ray, show effects where it
 * hits and pass the target to Strike. The weapon field decides what a key press means, and
 * isShooting keeps the rifle firing.
 */
#include "app/debug/VovevControl.h"

#include <cmath>

#include "app/debug/BulletBlitz.h"
#include "app/debug/Dummy.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"

namespace {

constexpr float bladeReach = 8;
constexpr float rifleReach = 1000;
constexpr float tracerThickness = 5;
constexpr Vec3 bladeDirection{5, 0, 0};
constexpr float shakeSeconds = 0.1f;
constexpr float shakeStrength = 0.5f;

/// The way that a weapon points, turned round with the rig when she faces left.
Vec3 Along(const SceneObject& weapon, Vec3 localDirection) {
    // Taking the position away leaves only the direction, with the object's turn and mirroring in
    // it. Normalizing makes the length of localDirection irrelevant, so reach is set by the ray
    // alone.
    return glm::normalize(weapon.ToWorld(localDirection) - weapon.Position());
}

}  // namespace

void VovevControl::Describe(Type<VovevControl>& type) {
    type.Field("moveSpd", &VovevControl::moveSpd);
    type.Field("recoil", &VovevControl::recoil);
    type.Field("hitMask", &VovevControl::hitMask);
    type.Field("wpn_rifle", &VovevControl::wpn_rifle);
    type.Field("wpn_melee", &VovevControl::wpn_melee);
    type.Field("bullet_blitz", &VovevControl::bullet_blitz);
    type.Field("rubber_bullet", &VovevControl::rubber_bullet);
    type.Field("meleeHitFx", &VovevControl::meleeHitFx);
    type.Field("bulletHitFx", &VovevControl::bulletHitFx);
    type.Field("cooldown", &VovevControl::cooldown);
    type.Action("RangedAttackPressed", &VovevControl::RangedAttackPressed);
    type.Action("RangedAttackReleased", &VovevControl::RangedAttackReleased);
    type.Action("MeleeAttack", &VovevControl::MeleeAttack);
    type.Action("Shoot", &VovevControl::Shoot);
    type.Action("DropShell", &VovevControl::DropShell);
}
REGISTER_TYPE(VovevControl);

void VovevControl::OnStart() {
    animator = GetComponent<Animator>();
    mainCam = Camera::Main();
    ChangeWeaponType(WeaponType::melee);
}

// Every swap goes through here, which keeps the visible weapon, the animator layers and the weapon
// field in step.
void VovevControl::ChangeWeaponType(WeaponType type) {
    const bool rifle = type == WeaponType::assaultRifle;
    wpn_rifle->SetActive(rifle);
    wpn_melee->SetActive(!rifle);
    animator->SetLayerWeight(anim_rifle, rifle ? 1 : 0);
    animator->SetLayerWeight(anim_melee, rifle ? 0 : 1);
    animator->SetTrigger("change");
    weapon = type;
}

// With the blade out, a press only draws the rifle. Firing takes a second press, because
// isShooting stays false.
void VovevControl::RangedAttackPressed() {
    if (weapon == WeaponType::assaultRifle) {
        isShooting = true;
    } else {
        ChangeWeaponType(WeaponType::assaultRifle);
    }
}

void VovevControl::RangedAttackReleased() {
    isShooting = false;
}

void VovevControl::OnUpdate() {
    Walk();
    if (Input::WasPressed(Key::z)) {
        // Stops the rifle before the blade is drawn, or OnUpdate would go on triggering attacks
        // with it.
        isShooting = false;
        weapon == WeaponType::melee ? animator->SetTrigger("attack") : ChangeWeaponType(WeaponType::melee);
    }
    if (Input::WasPressed(Key::x)) RangedAttackPressed();
    const bool held = Input::IsHeld(Key::x);
    // Releases only in the frame in which the key goes up. Calling it whenever x is not held would
    // at once stop fire that was started through the RangedAttackPressed action.
    if (std::exchange(xHeld, held) && !held) RangedAttackReleased();
    if (!isShooting) return;
    // Fires once for each full cooldown and keeps the rest: with a cooldown of 0.1, a frame of
    // 0.25 from zero triggers twice and leaves 0.05. The cooldown must be above 0, or the loop
    // never ends.
    for (timer += Time::Delta(); timer >= cooldown; timer -= cooldown) animator->SetTrigger("attack");
}

void VovevControl::Walk() {
    // Rounds to whole steps, so 0.4 is standing still and 0.5 is full walking speed.
    const int h = static_cast<int>(std::lround(Input::Horizontal()));
    // Standing still keeps the last facing, which DropShell reads as well.
    if (h != 0) {
        isFacingRight = h > 0;
        const Vec2 face = isFacingRight ? faceRight : faceLeft;
        Self().SetLocalScale({face, Self().LocalScale().z});
    }
    animator->SetInteger("speed", h);
    Self().SetPosition(Self().Position() + Vec3(moveSpd * static_cast<float>(h) * Time::Delta(), 0, 0));
}

void VovevControl::MeleeAttack() {
    const Vec3 origin = wpn_melee->Position();
    // Straight ahead from the blade, whichever way the swing has turned it.
    const auto hit = Physics::Raycast(origin, Along(Self(), bladeDirection), bladeReach, hitMask);
    if (!hit) return;
    Tweens::ShakePosition(mainCam->Self(), {.duration = shakeSeconds, .strength = Vec3(shakeStrength)});
    SpawnAt(meleeHitFx, hit->point);
    Strike(hit->collider->Self());
}

void VovevControl::Shoot() {
    // The spread is sideways against 50 forward. With a recoil of 5 and an evenly scaled rifle, a
    // shot strays by at most atan(5 / 50), about 5.7 degrees.
    const Vec3 aim{50, GlobalRandom::Generator().Range(-recoil, recoil), 0};
    const Vec3 origin = wpn_rifle->Position();
    const auto hit = Physics::Raycast(origin, Along(*wpn_rifle, aim), rifleReach, hitMask);
    // A miss leaves no tracer, since there is no point to stretch it to.
    if (!hit) return;
    SpawnAt(bulletHitFx, hit->point);
    // Stretch moves the tracer from the origin to the middle of the shot. The bullet_blitz object
    // must carry a BulletBlitz.
    SpawnAt(bullet_blitz, origin)->GetComponent<BulletBlitz>()->Stretch(origin, hit->point, tracerThickness);
    Strike(hit->collider->Self());
}

// The point names a child of the rifle; if there is none, the shell starts at the rifle itself.
void VovevControl::DropShell(const std::string& point) {
    const Ref<SceneObject> port = wpn_rifle->Find(point);
    const Ref<SceneObject> shell = SpawnAt(rubber_bullet, port ? port->Position() : wpn_rifle->Position());
    Random& random = GlobalRandom::Generator();
    // Throws the shell backwards: to negative x when she faces right, to positive x when she faces
    // left. The spin below changes sign with it.
    const float a = static_cast<float>(random.Range(400, 600)) * (isFacingRight ? -1.f : 1.f);
    const float b = static_cast<float>(random.Range(500, 800));
    const Ref<Rigidbody> body = shell->GetComponent<Rigidbody>();
    body->AddForce({a, b, 0});
    body->AddTorque({0, 0, isFacingRight ? -500.f : 500.f});
}

// The tag is checked on the collider's own object, while the Dummy may sit on a parent. Other
// targets still show the hit effects, which are spawned before this call.
void VovevControl::Strike(SceneObject& target) {
    if (target.Tag() != "enemy") return;
    if (const Ref<Dummy> dummy = target.GetComponentInParent<Dummy>()) dummy->Hit();
}

Ref<SceneObject> VovevControl::SpawnAt(const Ref<SceneObject>& original, Vec3 point) const {
    return Spawn(original, point);
}
