#include "stages/enemies/EnemyEntity.h"

REGISTER_TYPE(EnemyEntity);

void EnemyEntity::Describe(Type<EnemyEntity>& type) {
    type.Field("enemyData", &EnemyEntity::enemyData);
}
