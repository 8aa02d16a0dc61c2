#include "combat/pickups/Pickable.h"

REGISTER_TYPE(Pickable);

void Pickable::Describe(Type<Pickable>& type) {
    type.Field("itemID", &Pickable::itemID);
}
