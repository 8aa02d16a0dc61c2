#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/types/Type.h"

/// The player's stock of one row on sale.
struct ShopSave {
    static void Describe(Type<ShopSave>& type);

    std::string id;
    /// Purchases in the current period.
    int bought = 0;
    /// The start of the row's window when this record was made.
    DateTime start;
};
