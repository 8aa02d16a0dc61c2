#pragma once

#include <string>

#include "platform/scene/Component.h"

class Animator;
class Unit;

/// A target of the test rig that flinches when it is hit. With a unit it takes the blow as damage, now and then a
/// critical one, suffers the effects of its stat text, and stands up again whenever it falls.
class Dummy final : public Component {
public:
    static void Describe(Type<Dummy>& type);

    void Hit();

private:
    void OnStart() override;

    Ref<Animator> animator;
    Ref<Unit> unit;
    float damage = 10;
    /// From 0 to 1.
    float criticalRate = 0.2f;
    float criticalDamage = 0.5f;
    /// What each blow inflicts, as stat text.
    std::string statusData;
};
