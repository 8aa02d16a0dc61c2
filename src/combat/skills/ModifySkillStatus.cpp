/*
 * Derives a skill from another by copying it and writing numbers into the copy through
 * SkillStatus::GetSetField.
 */
#include "combat/skills/ModifySkillStatus.h"

#include "combat/skills/SkillStatus.h"
#include "platform/core/Text.h"
#include "platform/scene/StartupHook.h"

STARTUP_HOOK(ModifySkillStatus, OnRun);

void ModifySkillStatus::OnRun() {
    Log::Info("testing modified skill reset");
}

void ModifiedField::Describe(Type<ModifiedField>& type) {
    type.Field("fieldPath", &ModifiedField::fieldPath);
    type.Field("valueString", &ModifiedField::valueString);
}

void ModifySkillStatus::Describe(Type<ModifySkillStatus>& type) {
    type.Field("baseSkill", &ModifySkillStatus::baseSkill);
    type.Field("modifiedFields", &ModifySkillStatus::modifiedFields);
}

const SkillStatus& ModifySkillStatus::GetSkillStatus() {
    if (modifiedSkillStatus) return *modifiedSkillStatus;
    // The base asset may be used elsewhere, so the changes go into a copy; baseSkill must be set.
    auto copy = CloneAsset(*baseSkill);
    // The path "conditions[0]/values[0]" with "0.3" becomes "conditions[0].values[0]=0.3".
    for (const ModifiedField& field : modifiedFields)
        copy->GetSetField(Text::Replace(field.fieldPath, "/", ".") + "=" + field.valueString);
    // Kept only once every field is applied; a path that throws leaves nothing half changed
    // behind.
    modifiedSkillStatus = std::move(copy);
    return *modifiedSkillStatus;
}
