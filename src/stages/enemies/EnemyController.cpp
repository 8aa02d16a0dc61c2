/*
 * Drives an enemy through two routines and the frame updates. MovePattern takes a movement
 * decision ten times a second; RefreshMove either keeps a distance or lets the weapon's type
 * decide how to walk and when to press the trigger. TargetPattern drops the cached target every
 * 0.2 seconds, so that the next ClosestUnit call searches again. OnUpdate turns that target into
 * the direction KeepAway works with, and OnLateUpdate holds the enemy's depth inside the field.
 * SetUp has to fill the shared references before the routines start.
 */
#include "stages/enemies/EnemyController.h"

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/physics/Rigidbody.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr float targetInterval = 0.2f;
constexpr float moveInterval = 0.1f;
constexpr float noAttackAfterSpawn = 1;
constexpr float lineUpDistance = 0.05f;
constexpr float runningLeftBehind = 30;
constexpr float depthBorder = 0.5f;
constexpr float keepAwayNear = 6;
constexpr float keepAwayFar = 8;
constexpr int fleeTurns = 36;
constexpr float fleeTurnDegrees = 10;

}  // namespace

void EnemyController::Describe(Type<EnemyController>& type) {
    type.Field("border", &EnemyController::border);
    type.Field("offset", &EnemyController::offset);
    type.Field("clampPosition", &EnemyController::clampPosition);
    type.Field("treasureBearMovement", &EnemyController::treasureBearMovement);
    type.Field("pauseMove", &EnemyController::pauseMove);
    type.Field("attackWarning", &EnemyController::attackWarning);
}
REGISTER_TYPE(EnemyController);

void EnemyController::OnStart() {
    SetUp();
}

void EnemyController::SetUp() {
    enemyEntity = GetComponent<EnemyEntity>();
    movement = enemyEntity->movement;
    weaponController = enemyEntity->weaponController;
    unit = enemyEntity->unit;
    init = true;
    // An OnEnable that comes before the references are set returns at the init check, so it is run
    // again here, now with init true.
    OnEnable();
}

void EnemyController::OnEnable() {
    if (!init) return;
    spawnTime = Time::Now();
    StartRoutine(TargetPattern());
    corMovementPattern = StartRoutine(MovePattern());
}

void EnemyController::OnDisable() {
    corMovementPattern.Stop();
    if (movement) movement->Move(Vec3(0));
}

Ref<Unit> EnemyController::ClosestUnit() {
    if (closestUnit) return closestUnit;
    std::vector<Ref<Unit>>* side = GameController::allianceUnits.Find(Alliance::player);
    if (side) closestUnit = GameController::CheckClosestUnit(Self().Position(), *side);
    return closestUnit;
}

Routine EnemyController::TargetPattern() {
    while (unit && unit->Health() > 0) {
        co_await Wait::Seconds(targetInterval);
        closestUnit = nullptr;
    }
}

Routine EnemyController::MovePattern() {
    for (;;) {
        // Attacks come out of RefreshMove too, so a paused enemy neither walks nor presses its
        // trigger.
        if (pauseMove) {
            movement->Move(Vec3(0));
        } else {
            RefreshMove();
        }
        co_await Wait::Seconds(moveInterval);
    }
}

void EnemyController::OnUpdate() {
    const Ref<Unit> target = ClosestUnit();
    direction = target ? target->Self().Position() - Self().Position() : Vec3(0);
    const StageData* row = StageSpawner::stageData.get();
    // On a running stage an enemy more than 30 units behind its target along x is removed without
    // EnemyEntity::Die, so it gives no experience and raises no onDeath.
    if (row && row->stageType == StageType::running && direction.x > runningLeftBehind) Self().Destroy();
}

void EnemyController::OnLateUpdate() {
    if (!clampPosition || !StageSpawner::instance) return;
    const Vec3 position = Self().Position();
    const Vec3 clamped = StageSpawner::ClampPointInBoundary(position, depthBorder);
    Self().SetPosition({position.x, position.y, clamped.z});
}

void EnemyController::RefreshMove() {
    if (treasureBearMovement) {
        KeepAway();
        return;
    }
    const Ref<PlayerController> player = PlayerController::Instance();
    // The enemy with this id goes for the player's own unit even when another ally is nearer;
    // without a player it falls back to the nearest.
    const Ref<Unit> target = enemyEntity->enemyData.id == "melee_karung" && player ? player->unit : ClosestUnit();
    // A target that is gone, or none at all, leaves the enemy standing.
    if (!target) {
        movement->Move(Vec3(0));
        return;
    }
    WeaponMove(*target);
}

void EnemyController::WeaponMove(const Unit& target) {
    if (!weaponController || !weaponController->weapon) return;
    Vec3 d = target.Self().Position() - Self().Position();
    const WeaponData& row = *weaponController->weapon->weaponData;
    switch (row.weaponType) {
        case WeaponType::melee:
            if (glm::length(d) < row.radius) {
                movement->Move(d, true);
                PressTrigger(d);
            } else {
                movement->Move(d);
            }
            break;
        case WeaponType::assaultRifle:
        case WeaponType::grenade:
            movement->Move(d, true);
            // Within range the x part is dropped, which leaves the offset across the field to
            // walk. With a range of 8, a target at (5, 0, 2) from the enemy leaves (0, 0, 2), and
            // it counts as lined up once 0.05 or less remains.
            if (std::abs(d.x) < row.range) d.x = 0;
            glm::length(d) <= lineUpDistance ? movement->Move(d, true) : movement->Move(d);
            PressTrigger(d);
            break;
        default: break;
    }
}

void EnemyController::PressTrigger(Vec3 toTarget) {
    if (Time::Now() - spawnTime <= noAttackAfterSpawn) return;
    // Read before the press, because a mark is laid only when this press turns a ready weapon into
    // an attacking one. Otherwise the repeated presses would stack circles during one attack.
    const bool wasReady = weaponController->IsEnabled() && !weaponController->IsAttacking();
    weaponController->Press(true);
    if (attackWarning <= 0 || !wasReady || !weaponController->IsAttacking()) return;
    const float reach = weaponController->weapon->weaponData->radius;
    const Vec3 ahead = Self().Position() + Normalized(Vec3(toTarget.x, 0, toTarget.z)) * reach * 0.5f;
    DecalWarning::CircleWarn({ahead.x, 0.02f, ahead.z}, attackWarning, Vec3(reach / 2));
}

void EnemyController::KeepAway() {
    direction.y = 0;
    const Vec3 n = Normalized(direction);
    const float c = glm::length(direction);
    const Vec3 own = Self().Position();
    Vec3 goal;
    if (c > keepAwayFar) {
        goal = StageSpawner::ClampPointInBoundary(own + n, border, offset);
    } else if (c < keepAwayNear) {
        const Vec3 flee = own - keepAwayNear * n;
        if (StageSpawner::IsPointInBoundary(flee, border, offset)) {
            goal = flee;
        } else {
            // The way straight back leaves the field, so points 6 units around the target are
            // tried in 36 turns of 10 degrees, and the one inside the field nearest to the enemy
            // wins. For an enemy at the origin and a target at (4, 0, 0), the last turn ends at
            // (-2, 0, 0), straight behind the enemy.
            const Vec3 target = own + direction;
            Vec3 v = -keepAwayNear * n;
            Vec3 best(1e6f);
            for (int turn = 0; turn < fleeTurns; ++turn) {
                v = glm::angleAxis(glm::radians(fleeTurnDegrees), Vec3(0, 1, 0)) * v;
                const Vec3 point = target + v;
                if (StageSpawner::IsPointInBoundary(point, border, offset) &&
                    glm::distance(point, own) < glm::distance(best, own))
                    best = point;
            }
            // If no point was inside, best still holds its far start value and the clamp brings it
            // back to the field.
            goal = StageSpawner::ClampPointInBoundary(best, border, offset);
        }
    } else {
        // Between 6 and 8 units it carries on along its present velocity, so it does not flip
        // between coming and fleeing at a single distance.
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        goal = StageSpawner::ClampPointInBoundary(own + (body ? body->Velocity() : Vec3(0)), border, offset);
    }
    movement->Move(goal - own);
}
