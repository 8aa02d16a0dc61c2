#pragma once

#include "stages/enemies/EnemyController.h"

class Pickable;

/// A bear that goes after the plain pickups lying near the hero, ammunition and medkits, and makes them vanish.
class RobberBearController final : public EnemyController {
public:
    static void Describe(Type<RobberBearController>& type);

    Ref<Pickable> StealingPickable() const { return stealingPickable; }

    float stealDuration = 1;

protected:
    void RefreshMove() override;

private:
    Routine Stealing(Ref<Pickable> pickup);
    /// Pickups without gold or an item, nearest first.
    std::vector<Ref<Pickable>> Candidates() const;

    RoutineHandle stealingCor;
    Ref<Pickable> stealingPickable;
};
