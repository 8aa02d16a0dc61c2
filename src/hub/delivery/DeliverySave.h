#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

/// One request at the delivery point.
struct DeliverySave {
    static void Describe(Type<DeliverySave>& type);

    OrderedMap<std::string, int> itemsRequired;
    /// No date: not sent.
    DateTime sendTime;
    /// No date: neither collected nor thrown away.
    DateTime collectTime;
};
