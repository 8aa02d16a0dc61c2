#pragma once

#include "platform/scene/Component.h"

class EnemyEntity;

/// Points at the enemy record of the object it sits on, for whatever reads an enemy's numbers through it.
class EnemyStatMultiplier final : public Component {
public:
    static void Describe(Type<EnemyStatMultiplier>& type);

    Ref<EnemyEntity> enemyEntity;

private:
    void OnCreate() override;
};
