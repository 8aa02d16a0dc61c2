#pragma once

#include "platform/core/types/Type.h"

/// A row of "Gold Price Data": a gold offer paid in muffins, a muffin pack, or both. Pack p is the row at p - 1.
struct GoldPriceData {
    static void Describe(Type<GoldPriceData>& type);

    /// 0 or less: no gold offer.
    int gold = 0;
    int priceMuffin = 0;
    /// 0 or less: no muffin pack.
    int muffin = 0;
};
