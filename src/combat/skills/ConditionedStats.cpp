#include "combat/skills/ConditionedStats.h"

#include "platform/audio/AudioClip.h"

void ConditionedStats::Describe(Type<ConditionedStats>& type) {
    type.Field("conditions", &ConditionedStats::conditions);
    type.Field("targetConditions", &ConditionedStats::targetConditions);
    type.Field("data", &ConditionedStats::data);
    type.Field("skillTrigger", &ConditionedStats::skillTrigger);
    type.Field("buffs", &ConditionedStats::buffs);
    type.Field("triggerSFX", &ConditionedStats::triggerSFX);
    type.Field("log", &ConditionedStats::log);
}
