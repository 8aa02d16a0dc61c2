#include "stages/enemies/Kamikaze.h"

#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyController.h"

namespace {

/// Goes off on the next step once launched.
constexpr float atOnce = 0.0001f;
/// Just above the ground, so that the mark is not lost in it.
constexpr float groundMark = 0.02f;

}  // namespace

void Kamikaze::Describe(Type<Kamikaze>& type) {
    type.Field("weaponController", &Kamikaze::weaponController);
    type.Field("weaponSwap", &Kamikaze::weaponSwap);
    type.Field("projectile", &Kamikaze::projectile);
    type.Field("diesInBlast", &Kamikaze::diesInBlast);
    type.Action("Explode", &Kamikaze::Explode);
}
REGISTER_TYPE(Kamikaze);

void Kamikaze::OnStart() {
    if (!weaponController) weaponController = GetComponent<WeaponController>();
    weaponMain = weaponController->weapon;
    if (!weaponSwap) return;
    weaponSwap->RefreshData();
    weaponController->weapon = weaponSwap;
    weaponController->Activate();
}

void Kamikaze::Explode() {
    if (armed || !projectile) return;
    armed = true;
    // It stands still while the fuse burns, and the ground shows how far the blast will reach.
    if (const Ref<EnemyController> enemy = GetComponent<EnemyController>()) enemy->pauseMove = true;
    const float reach = weaponMain ? weaponMain->weaponData->radius : 1;
    const Vec3 here = Self().Position();
    DecalWarning::CircleWarn({here.x, groundMark, here.z}, projectile->explodeDelay, Vec3(reach));
    Delay(projectile->explodeDelay, [this] { GoOff(); });
}

void Kamikaze::GoOff() {
    if (!weaponController || !weaponController->IsEnabled() || !projectile) return;
    projectile->explodeDelay = atOnce;
    weaponController->Deactivate();
    weaponController->weapon = weaponMain;
    // The blast hits through the bear's own controller, so the bear falls only once it has gone off.
    if (diesInBlast) {
        projectile->onDestroy.Subscribe(this, [this] {
            if (const Ref<Unit> unit = GetComponent<Unit>()) unit->AddHealth(-unit->Health(), "kamikaze");
        });
    }
    projectile->Launch(weaponController, weaponMain);
}
