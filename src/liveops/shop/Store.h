#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"

class Object;

/// The sale of a product for real money, through the platform's store.
namespace Store {

/// Asks the store to sell the product and runs `onBought` once the purchase completes; a cancelled or failed one is
/// logged and grants nothing.
void Buy(Ref<Object> owner, const std::string& productId, std::function<void()> onBought);

}  // namespace Store
