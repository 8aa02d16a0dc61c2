#pragma once

#include "platform/scene/Component.h"

class Projectile;

/// Hands one projectile's damage to another when it appears: the bomblets of a cluster hit as hard as the shell.
class ProjectileClone final : public Component {
public:
    static void Describe(Type<ProjectileClone>& type);

    Ref<Projectile> projectileToClone;
    Ref<Projectile> targetClone;
    /// Copies at creation.
    bool cloneOnCreate = true;

private:
    void OnCreate() override;
};
