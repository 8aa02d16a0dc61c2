#pragma once

#include <string>
#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// A row of "Coupon Data": a code that pays its items once to each record.
struct CouponData {
    static void Describe(Type<CouponData>& type);

    /// The code, compared exactly.
    std::string id;
    /// Exact reward entries; a row without any is no coupon.
    std::vector<std::string> items;
    ExpireBase expireBase;
};
