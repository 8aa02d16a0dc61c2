#include "combat/stats/StatusContainerData.h"

#include <algorithm>

void StatusContainerData::Describe(Type<StatusContainerData>& type) {
    type.Field("statusValues", &StatusContainerData::statusValues);
    type.Field("statusEffectValues", &StatusContainerData::statusEffectValues);
}

float StatusContainerData::GetTotalValue(StatusType statusType) const {
    float total = 0;
    for (const auto& value : statusValues) {
        if (value->statusType == statusType) total += value->value;
    }
    return statusType == StatusType::defense ? std::min(total, maxDefense) : total;
}
