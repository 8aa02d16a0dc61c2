#pragma once

#include <string>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// A tab of the shop. The daily one draws its rows anew every day.
enum class ShopCategory { daily, trade, skin, eventShop, eventShop2, lodge, count };

/// A row of "Shop Data": an item for sale at a price in one currency.
struct ShopData {
    static void Describe(Type<ShopData>& type);

    std::string id;
    std::string itemId;
    /// Of the item, for one purchase.
    int qty = 0;
    /// Purchases a period; 0 or less is unlimited.
    int limit = 0;
    /// One exact entry of a currency and a quantity, such as "gold;500".
    std::string price;
    ShopCategory category = ShopCategory::daily;
    /// Its weight in the daily draw; below 0, it is always on sale.
    float probability = 0;
    ExpireBase expireBase;
};
