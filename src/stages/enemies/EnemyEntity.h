#pragma once

#include "platform/scene/Component.h"
#include "stages/enemies/EnemyData.h"
#include "stages/run/Alliance.h"

/// A fighter that the player does not steer: an enemy, a boss or a companion. It scales its row of "Enemy Data" by
/// the stage and the difficulty, stands on its side and handles its death.
class EnemyEntity final : public Component {
public:
    static void Describe(Type<EnemyEntity>& type);

    /// Takes its row anew from the tables; a missing row leaves an empty record.
    void RefreshData();
    /// An ordinary enemy made the stage's boss: stronger by the row "normal_boss", and half as large again.
    void MakeStageBoss();

    /// A template sets only the id.
    EnemyData enemyData;
    Alliance alliance = Alliance::enemy;
    /// An ordinary enemy serving as the stage boss.
    bool isBoss = false;
    /// Raised when its unit dies, after the death itself.
    Event<> onDeath;
};
