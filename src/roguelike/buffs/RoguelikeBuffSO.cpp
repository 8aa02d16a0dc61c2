/*
 * Registers a definition's stat, growth, icon, price and text fields. With the default base 0.2
 * and step 0.5, multiplier 2 gives 0.2 + 0.2 × 1.0 = 0.4.
 */
#include "roguelike/buffs/RoguelikeBuffSO.h"

#include "platform/render/Sprite.h"

REGISTER_TYPE(RoguelikeBuffSO);

void RoguelikeBuffSO::Describe(Type<RoguelikeBuffSO>& type) {
    type.Field("statusType", &RoguelikeBuffSO::statusType);
    type.Field("baseStatusValue", &RoguelikeBuffSO::baseStatusValue);
    type.Field("statusValueStepPercent", &RoguelikeBuffSO::statusValueStepPercent);
    type.Field("maxRandomMultiplier", &RoguelikeBuffSO::maxRandomMultiplier);
    type.Field("icon", &RoguelikeBuffSO::icon);
    type.Field("basePrice", &RoguelikeBuffSO::basePrice);
    type.Field("priceInc", &RoguelikeBuffSO::priceInc);
    type.Field("description", &RoguelikeBuffSO::description);
}
