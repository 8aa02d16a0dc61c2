#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Projectile;

/// Sends hazards across the field from beside the screen every so often, each marked first on the edge that it comes
/// from. A hazard at a template x below 0 comes from the left, above 0 from the right, at a depth of the field.
class HazardSpawner final : public Component {
public:
    static void Describe(Type<HazardSpawner>& type);

    /// Marks one hazard now, which arrives a little later.
    void SpawnHazard();

    std::vector<Ref<Projectile>> hazards;
    /// A marker of the screen's edge, copied for each hazard; the copy takes itself away.
    Ref<SceneObject> warning;
    /// Seconds between hazards at the least.
    float baseDelay = 10;

    static constexpr float warningLead = 2.5f;

private:
    void OnEnable() override;

    Routine SpawnLoop();
    void ShowWarning(const Projectile& hazard, Vec3 point);
    void Launch(Ref<Projectile> hazard, Vec3 point);
};
