#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

/// One request at the delivery point.
struct DeliverySave {
    static void Describe(Type<DeliverySave>& type);

    /// Stella for the items asked, at what each pays in a delivery.
    int Reward() const;
    bool IsSent() const { return sendTime != DateTime(); }
    bool IsCollected() const { return collectTime != DateTime(); }

    OrderedMap<std::string, int> itemsRequired;
    /// No date: not sent.
    DateTime sendTime;
    /// No date: neither collected nor thrown away.
    DateTime collectTime;
};
