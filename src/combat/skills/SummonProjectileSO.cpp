/*
 * Summons a template object at a fighter by chance. The call with caster and target first writes
 * the weapon's damage into the shared projectile template, then passes the chosen fighter's object
 * to the call that rolls, places and turns the copy.
 */
#include "combat/skills/SummonProjectileSO.h"

#include "combat/stats/StatusContainer.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/GlobalRandom.h"
#include "platform/scene/Spawn.h"

REGISTER_TYPE(SummonProjectileSO);

void SummonProjectileSO::Describe(Type<SummonProjectileSO>& type) {
    type.Field("summonChance", &SummonProjectileSO::summonChance);
    type.Field("offsetPos", &SummonProjectileSO::offsetPos);
    type.Field("objToSummon", &SummonProjectileSO::objToSummon);
    type.Field("projectile", &SummonProjectileSO::projectile);
    type.Field("damagePercent", &SummonProjectileSO::damagePercent);
    type.Field("fixRotation", &SummonProjectileSO::fixRotation);
    type.Field("summonOnTarget", &SummonProjectileSO::summonOnTarget);
    type.Action("Summon", static_cast<void (SummonProjectileSO::*)(Ref<StatusContainer>, Ref<StatusContainer>)>(
                              &SummonProjectileSO::Summon));
}

void SummonProjectileSO::Summon(Ref<StatusContainer> caster, Ref<StatusContainer> target) {
    if (projectile && caster && caster->weaponController) {
        const Ref<WeaponController>& controller = caster->weaponController;
        projectile->damage = damagePercent * controller->CalcDamage(0, controller->weapon, caster->data, nullptr);
    }
    // With `summonOnTarget` and no target nothing is placed; the caster does not stand in for it.
    const Ref<StatusContainer>& place = summonOnTarget ? target : caster;
    if (place) Summon(place->Self());
}

void SummonProjectileSO::Summon(SceneObject& place) {
    // `summonChance` 0.3 lets a roll of 0.3 through and stops one of 0.31.
    const float roll = GlobalRandom::Generator().Value();
    if (!objToSummon && projectile) objToSummon = &projectile->Self();
    if (!objToSummon || roll > summonChance) return;
    const Quat turn = place.Rotation();
    // The offset turns with the place even under `fixRotation`, which affects the copy's own
    // rotation alone.
    Spawn(objToSummon, place.Position() + turn * offsetPos, fixRotation ? objToSummon->Rotation() : turn);
}
