#pragma once

#include "platform/services/Purchases.h"

/// Stands in for the store: the player confirms or cancels on a stand-in screen, and nothing is ever paid.
class StandInPurchases : public Purchases {
public:
    void Buy(Ref<Object> owner, const std::string& productId, std::function<void(const Result&)> onDone) override;
};
