/*
 * Moves an ally after the hero or, in rescue mode, also lets the hero free it by standing near for
 * long enough. A coroutine refreshes the walking direction at intervals, while the frame update
 * times the rescue on its own. Both stay idle until set-up has found the components, and freeing
 * the ally destroys it.
 */
#include "stages/enemies/AllyController.h"

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr float followInterval = 0.5f;
// Closer than this, the same offset goes to Move with its second argument true; at exactly 2 units
// it does not.
constexpr float standBy = 2;

}  // namespace

void AllyController::Describe(Type<AllyController>& type) {
    type.Field("movement", &AllyController::movement);
    type.Field("pauseMove", &AllyController::pauseMove);
    type.Field("rescue", &AllyController::rescue);
    type.Field("rescueReach", &AllyController::rescueReach);
    type.Field("rescueSeconds", &AllyController::rescueSeconds);
    type.Field("rescueRing", &AllyController::rescueRing);
    type.Action("Rescue", &AllyController::Rescue);
}
REGISTER_TYPE(AllyController);

void AllyController::OnStart() {
    SetUp();
}

void AllyController::SetUp() {
    enemyEntity = GetComponent<EnemyEntity>();
    if (enemyEntity) {
        // A movement assigned beforehand wins over the entity's.
        if (!movement) movement = enemyEntity->movement;
        weaponController = enemyEntity->weaponController;
        unit = enemyEntity->unit;
    } else {
        unit = GetComponent<Unit>();
    }
    init = true;
    collider = GetComponent<Collider>();
    if (rescue) {
        // Paired with the decrement in Rescue, so the count stands for those still waiting.
        ++rescueCount;
    } else if (collider && StageSpawner::instance && StageSpawner::instance->LeftCollider()) {
        // Lets a following ally pass through the left edge; one awaiting rescue stays blocked by
        // it.
        collider->IgnoreCollision(*StageSpawner::instance->LeftCollider());
    }
    if (rescueRing) rescueRing->Self().Parent()->SetActive(false);
    // Called by hand, because an enabling before this point returned early while init was false.
    OnEnable();
}

void AllyController::OnEnable() {
    if (!init || !movement) return;
    corMovementPattern = StartRoutine(MovePattern());
}

void AllyController::OnDisable() {
    corMovementPattern.Stop();
    // Without this, the last direction given would stay in force after the coroutine stops.
    if (movement) movement->Move(Vec3(0));
}

// A change of pauseMove takes up to half a second to show, as it is read once per interval.
Routine AllyController::MovePattern() {
    for (;;) {
        if (pauseMove) {
            movement->Move(Vec3(0));
        } else {
            RefreshMove();
        }
        co_await Wait::Seconds(followInterval);
    }
}

void AllyController::RefreshMove() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player) {
        movement->Move(Vec3(0));
        return;
    }
    const Vec3 d = player->Self().Position() - Self().Position();
    glm::length(d) < standBy ? movement->Move(d, true) : movement->Move(d);
}

void AllyController::OnUpdate() {
    if (!rescue || rescued || !init) return;
    const Ref<PlayerController> player = PlayerController::Instance();
    // An ally without a unit counts as alive, while one with no health left cannot be rescued.
    const bool near = player && (!unit || unit->Health() > 0) &&
                      glm::distance(player->Self().Position(), Self().Position()) <= rescueReach;
    // Stepping out of reach or dying drops the time to 0, so the stay must be unbroken.
    standing = near ? standing + Time::Delta() : 0;
    if (rescueRing) {
        rescueRing->Self().Parent()->SetActive(near);
        rescueRing->SetFillAmount(RescueProgress());
    }
    if (standing >= rescueSeconds) Rescue();
}

void AllyController::Rescue() {
    // The action can be called from outside as well as by the timer; this keeps the count from
    // dropping twice.
    if (rescued) return;
    rescued = true;
    --rescueCount;
    Self().Destroy();
}
