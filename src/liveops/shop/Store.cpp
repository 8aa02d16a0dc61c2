/*
 * Passes a sale on to the platform's purchase service and turns its result into either the
 * caller's callback or a log line.
 */
#include "liveops/shop/Store.h"

#include "app/log/MyLog.h"
#include "platform/services/Purchases.h"

void Store::Buy(Ref<Object> owner, const std::string& productId, std::function<void()> onBought) {
    Purchases::Current().Buy(owner, productId, [onBought](const Purchases::Result& result) {
        if (result.outcome == Purchases::Outcome::completed) return onBought();
        MyLog::Log("purchase of " + result.productId + " not completed " + result.error);
    });
}
