#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/services/Replaceable.h"

/// The store's purchases for real money. Answers come in a later frame, and none comes to a destroyed owner.
class Purchases : public Replaceable<Purchases> {
public:
    enum class Outcome { completed, cancelled, failed };

    struct Result {
        std::string productId;
        Outcome outcome = Outcome::failed;
        /// Why it failed, for the log.
        std::string error;
    };

    static std::unique_ptr<Purchases> MakeDefault();

    /// Asks the store to sell the product; the game grants what it bought when the outcome is `completed`.
    virtual void Buy(Ref<Object> owner, const std::string& productId, std::function<void(const Result&)> onDone) = 0;
};
