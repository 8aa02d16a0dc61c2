/*
 * Registers the display's scene parts by name. `buffData` is not among them:
 * RoguelikeBuffManager::ShowBuffDetail fills it, and skips the parts that are unset.
 */
#include "roguelike/buffs/RoguelikeBuffPref.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_TYPE(RoguelikeBuffPref);

void RoguelikeBuffPref::Describe(Type<RoguelikeBuffPref>& type) {
    type.Field("buffIconImage", &RoguelikeBuffPref::buffIconImage);
    type.Field("up", &RoguelikeBuffPref::up);
    type.Field("down", &RoguelikeBuffPref::down);
    type.Field("descText", &RoguelikeBuffPref::descText);
    type.Field("button", &RoguelikeBuffPref::button);
}
