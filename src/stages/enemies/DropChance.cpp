/*
 * Describes the fields of a drop entry by name for the type system.
 */
#include "stages/enemies/DropChance.h"

#include "platform/scene/SceneObject.h"

void DropChance::Describe(Type<DropChance>& type) {
    type.Field("chance", &DropChance::chance);
    type.Field("drop", &DropChance::drop);
    type.Field("itemID", &DropChance::itemID);
}
