#pragma once

#include "platform/scene/Component.h"

class EnemyEntity;
class Movement;
class Unit;
class WeaponController;

/// The behaviour of an ordinary enemy and the base of the special ones: it keeps the nearest unit of the player's
/// side as its target, walks at it as its weapon wants, attacks in reach and stays inside the field.
class EnemyController : public Component {
public:
    static void Describe(Type<EnemyController>& type);

    /// The cached target, found anew when there is none; none when the player's side is empty.
    Ref<Unit> ClosestUnit();

    bool pauseMove = false;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    virtual void SetUp();
    virtual Routine MovePattern();
    /// One movement decision.
    virtual void RefreshMove();

    Ref<EnemyEntity> enemyEntity;
    Ref<WeaponController> weaponController;
    Ref<Unit> unit;
    Ref<Movement> movement;
    float spawnTime = 0;
    RoutineHandle corMovementPattern;
    Vec3 direction{0};
    float border = 1;
    Vec2 offset{0};
    bool clampPosition = true;
    bool treasureBearMovement = false;
    /// Seconds for which a melee attack marks its reach on the ground before it lands; 0 marks nothing.
    float attackWarning = 0;
    bool init = false;

private:
    Routine TargetPattern();
    void WeaponMove(const Unit& target);
    void KeepAway();
    void PressTrigger(Vec3 toTarget);

    Ref<Unit> closestUnit;
};
