#include "progression/cards/CardSet.h"

#include "combat/skills/SkillStatus.h"

REGISTER_TYPE(CardSet);

void CardSet::Describe(Type<CardSet>& type) {
    type.Field("modifyStatus2", &CardSet::modifyStatus2);
    type.Field("modifyStatus3", &CardSet::modifyStatus3);
}
