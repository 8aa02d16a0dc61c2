/*
 * Binds a name to each field of a map node, so that the type system can reach them all.
 */
#include "roguelike/map/RoguelikeNodeData.h"

void RoguelikeNodeData::Describe(Type<RoguelikeNodeData>& type) {
    type.Field("nodeType", &RoguelikeNodeData::nodeType);
    type.Field("active", &RoguelikeNodeData::active);
    type.Field("position", &RoguelikeNodeData::position);
    type.Field("connected", &RoguelikeNodeData::connected);
    type.Field("completed", &RoguelikeNodeData::completed);
}
