#pragma once

#include "platform/scene/Component.h"

class EnemyController;

/// A hop toward the target, which the enemy's walk asks for.
class JiangshiJump final : public Component {
public:
    static void Describe(Type<JiangshiJump>& type);

    /// Hops when the last hop is long enough ago.
    void Jump();

    float cooldown = 5;
    float force = 3;

private:
    void OnStart() override;
    Routine Hop();

    float lastUse = -9999;
    Ref<EnemyController> enemy;
};
