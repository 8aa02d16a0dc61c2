/*
 * Reads its delay once, at start, and leaves the countdown to the object.
 */
#include "app/widgets/world/SelfDestruct.h"

void SelfDestruct::Describe(Type<SelfDestruct>& type) {
    type.Field("selfdestruct_in", &SelfDestruct::selfdestruct_in);
}
REGISTER_TYPE(SelfDestruct);

void SelfDestruct::OnStart() {
    Self().DestroyAfter(selfdestruct_in);
}
