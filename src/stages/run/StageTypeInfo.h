#pragma once

#include <string>

#include <vector>

#include "platform/assets/DataAsset.h"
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

/// What every kind of run but the plain one says of itself, for the stage's banner and its detail.
class StageTypeList final : public DataAsset {
public:
    static void Describe(Type<StageTypeList>& type);
    /// None for a kind that says nothing, as a plain stage.
    const StageTypeInfo* Find(StageType stageType) const;

    std::vector<StageTypeInfo> infos;
};
