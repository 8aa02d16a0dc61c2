/*
 * Binds the settings of a cooking skill; CookingWindow matches the tags, adds the chances and
 * raises the callback once a dish is done.
 */
#include "hub/kitchen/CookingSkillSO.h"

void CookingSkillSO::Describe(Type<CookingSkillSO>& type) {
    type.Field("tagRequired", &CookingSkillSO::tagRequired);
    type.Field("chanceMaterialBack", &CookingSkillSO::chanceMaterialBack);
    type.Field("chanceDoubleResult", &CookingSkillSO::chanceDoubleResult);
    type.Field("callback", &CookingSkillSO::callback);
    type.Field("description", &CookingSkillSO::description);
}
REGISTER_TYPE(CookingSkillSO);
