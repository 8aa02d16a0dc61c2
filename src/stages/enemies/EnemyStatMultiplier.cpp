/*
 * Looks up the enemy record on its own object once, at creation.
 */
#include "stages/enemies/EnemyStatMultiplier.h"

#include "stages/enemies/EnemyEntity.h"

void EnemyStatMultiplier::Describe(Type<EnemyStatMultiplier>&) {}
REGISTER_TYPE(EnemyStatMultiplier);

void EnemyStatMultiplier::OnCreate() {
    enemyEntity = GetComponent<EnemyEntity>();
}
