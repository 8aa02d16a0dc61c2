#include "platform/services/standins/StandInPurchases.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/services/standins/StandIn.h"

std::unique_ptr<Purchases> Purchases::MakeDefault() {
    return std::make_unique<StandInPurchases>();
}

void StandInPurchases::Buy(Ref<Object> owner, const std::string& productId, std::function<void(const Result&)> onDone) {
    const auto onChoice = [owner, productId, onDone](std::optional<size_t> choice) {
        // A screen left without a choice has no value, which is unequal to 0 and so counts as
        // cancelled.
        const Result result{productId, choice == 0 ? Outcome::completed : Outcome::cancelled};
        Log::Info("Store stand-in: {} {}", productId, result.outcome == Outcome::completed ? "bought" : "not bought");
        MainThread::Post([owner, result, onDone] {
            // Checked at delivery, because the owner may be destroyed after the choice is made.
            if (!owner.WasDestroyed() && onDone) onDone(result);
        });
    };
    StandIn::Show({"Store", "stand-in purchase", {"Buy for nothing", "Cancel"}, onChoice});
}
