#include "stages/run/StageTypeInfo.h"

#include "platform/render/Sprite.h"

void StageTypeInfo::Describe(Type<StageTypeInfo>& type) {
    type.Field("stageType", &StageTypeInfo::stageType);
    type.Field("title", &StageTypeInfo::title);
    type.Field("description", &StageTypeInfo::description);
    type.Field("icon", &StageTypeInfo::icon);
}
