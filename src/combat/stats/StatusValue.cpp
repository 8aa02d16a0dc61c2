#include "combat/stats/StatusValue.h"

void StatusValue::Describe(Type<StatusValue>& type) {
    type.Field("statusType", &StatusValue::statusType);
    type.Field("value", &StatusValue::value);
}
