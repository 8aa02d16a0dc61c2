#pragma once

#include "platform/scene/Component.h"
#include "stages/enemies/EnemyData.h"

/// A fighter that the player does not steer: an enemy, a boss or a companion.
class EnemyEntity final : public Component {
public:
    static void Describe(Type<EnemyEntity>& type);

    /// A template sets only the id.
    EnemyData enemyData;
};
