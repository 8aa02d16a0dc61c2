#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/types/Type.h"

class SkillStatus;

/// A field of a skill to change in a derived one: a path with "/" between its steps, and a number.
struct ModifiedField {
    static void Describe(Type<ModifiedField>& type);

    std::string fieldPath;
    std::string valueString;
};

/// A skill made from another with some numbers changed, as cards and their sets hold them.
struct ModifySkillStatus {
    static void Describe(Type<ModifySkillStatus>& type);
    /// Notes in the log, before the first scene, that derived skills start anew in this run.
    static void OnRun();

    /// Made on first use and kept: a copy of `baseSkill` with `modifiedFields` applied in order.
    const SkillStatus& GetSkillStatus();

    Ref<SkillStatus> baseSkill;
    std::vector<ModifiedField> modifiedFields;

private:
    std::shared_ptr<SkillStatus> modifiedSkillStatus;
};
