#include "stages/enemies/EnemyEntity.h"

#include "app/log/MyLog.h"
#include "data/tables/SHVAsset.h"

namespace {

constexpr float bossScale = 1.5f;

}  // namespace

void EnemyEntity::Describe(Type<EnemyEntity>& type) {
    type.Field("enemyData", &EnemyEntity::enemyData);
    type.Field("alliance", &EnemyEntity::alliance);
    type.Field("isBoss", &EnemyEntity::isBoss);
    type.Field("onDeath", &EnemyEntity::onDeath);
}
REGISTER_TYPE(EnemyEntity);

void EnemyEntity::RefreshData() {
    const std::shared_ptr<EnemyData> row = SHVAsset::Main().GetFromSheet<EnemyData>(enemyData.id);
    const std::string id = enemyData.id;
    enemyData = row ? *row : EnemyData{};
    if (!row) enemyData.id = id;
    if (enemyData.healthMultiplier == 0) {
        enemyData.healthMultiplier = 1;
        MyLog::Log("Enemy data health zero!");
    }
}

void EnemyEntity::MakeStageBoss() {
    if (!enemyData.boss) {
        const std::shared_ptr<EnemyData> boss = SHVAsset::Main().GetFromSheet<EnemyData>("normal_boss");
        if (boss) {
            enemyData.healthMultiplier *= boss->healthMultiplier;
            enemyData.damageMultiplier *= boss->damageMultiplier;
            enemyData.speed *= boss->speed;
            enemyData.goldMultiplier *= boss->goldMultiplier;
            enemyData.dropRateMultiplier *= boss->dropRateMultiplier;
        }
        Self().SetLocalScale(Self().LocalScale() * bossScale);
        isBoss = true;
    }
}
