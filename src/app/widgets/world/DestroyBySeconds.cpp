/*
 * Schedules the destruction at enabling and leaves the countdown to the object.
 */
#include "app/widgets/world/DestroyBySeconds.h"

void DestroyBySeconds::Describe(Type<DestroyBySeconds>& type) {
    type.Field("delay", &DestroyBySeconds::delay);
}
REGISTER_TYPE(DestroyBySeconds);

void DestroyBySeconds::OnEnable() {
    Self().DestroyAfter(delay);
}
