/*
 * Registers the enemy row with the main tables as the sheet "Enemy Data" and describes its fields
 * by name. EnemyEntity fetches a row by its id and keeps a copy, so scaling a stage boss leaves
 * the table as it is.
 */
#include "stages/enemies/EnemyData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Enemy Data", EnemyData);

void EnemyData::Describe(Type<EnemyData>& type) {
    type.Field("id", &EnemyData::id);
    type.Field("enemyName", &EnemyData::enemyName);
    type.Field("speed", &EnemyData::speed);
    type.Field("spawnChance", &EnemyData::spawnChance);
    type.Field("healthMultiplier", &EnemyData::healthMultiplier);
    type.Field("damageMultiplier", &EnemyData::damageMultiplier);
    type.Field("expMultiplier", &EnemyData::expMultiplier);
    type.Field("goldMultiplier", &EnemyData::goldMultiplier);
    type.Field("dropRateMultiplier", &EnemyData::dropRateMultiplier);
    type.Field("extraVars", &EnemyData::extraVars);
    type.Field("dropCount", &EnemyData::dropCount);
    type.Field("boss", &EnemyData::boss);
    type.Field("statusData", &EnemyData::statusData);
}
