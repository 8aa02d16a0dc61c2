#pragma once

#include "platform/scene/Component.h"

class Collider;
class EnemyEntity;
class Image;
class Movement;
class Unit;
class WeaponController;

/// A companion of the hero in a stage. It follows her; one marked for rescue holds the stage until she has stood by
/// it long enough to free it.
class AllyController : public Component {
public:
    static void Describe(Type<AllyController>& type);

    /// Frees the companion: it leaves the field and no longer holds the stage. Counts once.
    void Rescue();
    float RescueProgress() const { return standing / rescueSeconds; }

    /// Companions waiting for rescue in the current stage.
    static inline int rescueCount = 0;

    bool pauseMove = false;
    bool rescue = false;
    /// How near the hero stands to free it, and for how long.
    float rescueReach = 2;
    float rescueSeconds = 1.5f;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    virtual void SetUp();
    virtual Routine MovePattern();
    virtual void RefreshMove();

    Ref<EnemyEntity> enemyEntity;
    Ref<WeaponController> weaponController;
    Ref<Unit> unit;
    Ref<Movement> movement;
    RoutineHandle corMovementPattern;
    Ref<Collider> collider;
    bool init = false;

private:
    /// Fills as the hero stands by; hidden while she is away.
    Ref<Image> rescueRing;
    float standing = 0;
    bool rescued = false;
};
