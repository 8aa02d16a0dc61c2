/*
 * Registers a run buff's only field, its stat value.
 */
#include "roguelike/buffs/RoguelikeBuffData.h"

void RoguelikeBuffData::Describe(Type<RoguelikeBuffData>& type) {
    type.Field("statusValue", &RoguelikeBuffData::statusValue);
}
