#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/types/Type.h"
#include "stages/run/StageType.h"

class Sprite;

/// What the stage's banner says of one kind of run.
struct StageTypeInfo {
    static void Describe(Type<StageTypeInfo>& type);

    StageType stageType = StageType::normal;
    std::string title;
    std::string description;
    Ref<Sprite> icon;
};
