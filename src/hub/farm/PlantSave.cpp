/*
 * Names the fields of a plot's plant for the type system.
 */
#include "hub/farm/PlantSave.h"

void PlantSave::Describe(Type<PlantSave>& type) {
    type.Field("id", &PlantSave::id);
    type.Field("plantTime", &PlantSave::plantTime);
}
