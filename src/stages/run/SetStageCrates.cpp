/*
 * Copies the crate list to the live spawner on creation, so that spawner must already exist by
 * then.
 */
#include "stages/run/SetStageCrates.h"

#include "combat/units/Unit.h"
#include "stages/run/StageSpawner.h"

void SetStageCrates::Describe(Type<SetStageCrates>& type) {
    type.Field("crates", &SetStageCrates::crates);
}
REGISTER_TYPE(SetStageCrates);

void SetStageCrates::OnCreate() {
    if (StageSpawner::instance) StageSpawner::instance->crates = crates;
}
