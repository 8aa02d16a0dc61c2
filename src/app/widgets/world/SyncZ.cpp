/*
 * Overwrites z with y times a shared factor, on creation and, with `continous`, on every physics
 * step, so a z set elsewhere does not last.
 */
#include "app/widgets/world/SyncZ.h"

#include "data/hub/DataStorage.h"

void SyncZ::Describe(Type<SyncZ>& type) {
    type.Field("continous", &SyncZ::continous);
}
REGISTER_TYPE(SyncZ);

void SyncZ::OnPhysicsStep() {
    if (continous) Sync();
}

void SyncZ::Sync() {
    Vec3 position = Self().Position();
    position.z = position.y * DataStorage::zMultiplier;
    Self().SetPosition(position);
}
