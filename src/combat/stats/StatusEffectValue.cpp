/*
 * Lists a status effect's fields for the type system and tells apart the types that act once on
 * being applied, for which a duration has no ticks to span.
 */
#include "combat/stats/StatusEffectValue.h"

void StatusEffectValue::Describe(Type<StatusEffectValue>& type) {
    type.Field("statusEffectType", &StatusEffectValue::statusEffectType);
    type.Field("id", &StatusEffectValue::id);
    type.Field("chance", &StatusEffectValue::chance);
    type.Field("value", &StatusEffectValue::value);
    type.Field("duration", &StatusEffectValue::duration);
}

bool StatusEffectValue::IsInstant() const {
    using enum StatusEffectType;
    return statusEffectType == healByMaxHp || statusEffectType == healByDamage || statusEffectType == disableWeapon;
}
