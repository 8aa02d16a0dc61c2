#include "combat/skills/SkillCondition.h"

void SkillCondition::Describe(Type<SkillCondition>& type) {
    type.Field("conditionType", &SkillCondition::conditionType);
    type.Field("values", &SkillCondition::values);
    type.Field("stringValues", &SkillCondition::stringValues);
    type.Field("weaponTypes", &SkillCondition::weaponTypes);
}
