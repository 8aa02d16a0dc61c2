/*
 * Names the fields of a bestiary entry for the type system; the entry carries data only, which
 * DiaryController turns into a button and the enemy's page.
 */
#include "hub/diary/CharacterDiary.h"

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

void CharacterDiary::Describe(Type<CharacterDiary>& type) {
    type.Field("shownName", &CharacterDiary::shownName);
    type.Field("icon", &CharacterDiary::icon);
    type.Field("pref", &CharacterDiary::pref);
    type.Field("posOffset", &CharacterDiary::posOffset);
    type.Field("unlockStage", &CharacterDiary::unlockStage);
}
REGISTER_TYPE(CharacterDiary);
