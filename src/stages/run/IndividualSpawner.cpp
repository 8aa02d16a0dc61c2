/*
 * Creates an enemy from a template when an object tagged `Player` enters the box or the rush calls
 * `Spawn`. Both ways share `triggered`, so a point that has fired with `once` creates nothing
 * more. `OnCreate` has to find the box before the trigger methods can work on it.
 */
#include "stages/run/IndividualSpawner.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Spawn.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"

void IndividualSpawner::Describe(Type<IndividualSpawner>& type) {
    type.Field("objectToSpawn", &IndividualSpawner::objectToSpawn);
    type.Field("onSpawn", &IndividualSpawner::onSpawn);
}
REGISTER_TYPE(IndividualSpawner);

void IndividualSpawner::OnCreate() {
    collider = GetComponent<BoxCollider>();
}

float IndividualSpawner::DistanceTrigger() const {
    return collider->Size().x;
}

void IndividualSpawner::SetDistanceTrigger(float value) {
    const Vec3 size = collider->Size();
    collider->SetSize({value, size.y, size.z});
}

void IndividualSpawner::SetTriggerEnabled(bool value) {
    collider->SetEnabled(value);
}

void IndividualSpawner::Spawn(bool once) {
    if (triggered || (StageSpawner::instance && StageSpawner::instance->RunEnded())) {
        Self().Destroy();
        return;
    }
    const Ref<GameController> controller = GameController::instance;
    const Ref<SceneObject> created = ::Spawn(objectToSpawn, Self().Position(), objectToSpawn->LocalRotation(),
                                             controller ? controller->scaler : nullptr);
    // Without `once` the point stays armed and raises no `onSpawn`, so what subscribers do to a
    // new enemy is left out for that object.
    if (!once) return;
    triggered = true;
    Self().Destroy();
    onSpawn.Raise(Ref(this), created);
}

void IndividualSpawner::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag() == "Player") Spawn(true);
}
