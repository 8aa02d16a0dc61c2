/*
 * Registers the banner entries for the kinds of run and finds the entry of one kind by a linear
 * search.
 */
#include "stages/run/StageTypeInfo.h"

#include <algorithm>

#include "platform/render/Sprite.h"

void StageTypeInfo::Describe(Type<StageTypeInfo>& type) {
    type.Field("stageType", &StageTypeInfo::stageType);
    type.Field("title", &StageTypeInfo::title);
    type.Field("description", &StageTypeInfo::description);
    type.Field("icon", &StageTypeInfo::icon);
}

void StageTypeList::Describe(Type<StageTypeList>& type) {
    type.Field("infos", &StageTypeList::infos);
}
REGISTER_TYPE(StageTypeList);

const StageTypeInfo* StageTypeList::Find(StageType stageType) const {
    const auto found = std::ranges::find(infos, stageType, &StageTypeInfo::stageType);
    // With two entries of a kind the first wins. The pointer leads into `infos` and holds until
    // that vector changes.
    return found == infos.end() ? nullptr : &*found;
}
