#pragma once

#include "platform/scene/Component.h"

class Animator;
class EnemyController;
class Unit;

/// A shield that an enemy raises whenever its weapon is ready and the last one has been down long enough: it stands
/// behind it for a while, taking little harm and no knockback.
class OneWayShield final : public Component {
public:
    static void Describe(Type<OneWayShield>& type);

    void UseShield();
    bool Raised() const { return raised; }

    /// Seconds from a shield's fall to the next.
    float delay = 5;

private:
    void OnStart() override;
    void OnUpdate() override;

    float lastUse = 0;
    Ref<EnemyController> enemyController;
    Ref<Unit> unit;
    Ref<Animator> animator;
    bool raised = false;
};
