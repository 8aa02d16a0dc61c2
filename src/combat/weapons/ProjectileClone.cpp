/*
 * Copies one projectile's damage into another once, when the component is created, so later
 * changes to the source do not follow. A missing reference or a cleared flag leaves the target as
 * it was.
 */
#include "combat/weapons/ProjectileClone.h"

#include "combat/weapons/Projectile.h"

REGISTER_TYPE(ProjectileClone);

void ProjectileClone::Describe(Type<ProjectileClone>& type) {
    type.Field("projectileToClone", &ProjectileClone::projectileToClone);
    type.Field("targetClone", &ProjectileClone::targetClone);
    type.Field("cloneOnCreate", &ProjectileClone::cloneOnCreate);
}

void ProjectileClone::OnCreate() {
    if (!cloneOnCreate || !projectileToClone || !targetClone) return;
    Log::Info("clone damage, {} {}", projectileToClone->damage, targetClone->damage);
    targetClone->damage = projectileToClone->damage;
}
