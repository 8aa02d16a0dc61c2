/*
 * Registers the gift specs and describes bondPlus and favCharacter as fields.
 */
#include "progression/inventory/GiftSpecs.h"

REGISTER_TYPE(GiftSpecs);

void GiftSpecs::Describe(Type<GiftSpecs>& type) {
    type.Field("bondPlus", &GiftSpecs::bondPlus);
    type.Field("favCharacter", &GiftSpecs::favCharacter);
}
