/*
 * Describes a group's tint and emission on top of its `Sortable` fields.
 */
#include "platform/render/SortingGroup.h"

REGISTER_TYPE(SortingGroup);

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Sortable>();
    type.Field("tint", &SortingGroup::tint);
    type.Field("emission", &SortingGroup::emission);
}
