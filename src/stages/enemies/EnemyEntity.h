#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "stages/enemies/EnemyData.h"
#include "stages/run/Alliance.h"

class Animator;
class Collider;
class Movement;
class StatusContainer;
class Unit;
class WeaponController;

/// A fighter that the player does not steer: an enemy, a boss or a companion. It scales its row of "Enemy Data" by
/// the stage and the difficulty, stands on its side and handles its death.
class EnemyEntity final : public Component {
public:
    static void Describe(Type<EnemyEntity>& type);

    /// Takes its row anew from the tables; a missing row leaves an empty record.
    void RefreshData();
    /// Health, weapon damage, drops, gold and experience for the current stage and difficulty.
    void RefreshStats();
    /// An ordinary enemy made the stage's boss: stronger by the row "normal_boss", and half as large again. Every
    /// boss then takes its stats anew and shows its health bar.
    void MakeStageBoss();
    void ShowHealthBar(bool state);
    /// Drops every entry whose pickup has that name.
    void RemoveDrops(const std::string& pickupName);
    void Die();

    Ref<Movement> movement;
    Ref<WeaponController> weaponController;
    Ref<Unit> unit;
    Ref<Animator> animator;
    /// A template sets only the id.
    EnemyData enemyData;
    Ref<StatusContainer> statusContainer;
    Alliance alliance = Alliance::enemy;
    /// An ordinary enemy serving as the stage boss.
    bool isBoss = false;
    /// Raised when its unit dies, after the death itself.
    Event<> onDeath;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Unlist();
    /// 2 to the power of the difficulty's index: health and damage.
    static float StrengthFactor();
    /// 1.5 to that power: experience, gold and drop chances.
    static float RewardFactor();

    std::vector<Ref<Collider>> colliders;
    Ref<SceneObject> spawnEffect;
    Ref<SceneObject> shield;
    bool isLog = false;
    bool dropsAdded = false;
};
