#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/types/Type.h"

/// The food whose buff is in effect.
struct FoodBuffSave {
    static void Describe(Type<FoodBuffSave>& type);

    std::string id;
    DateTime eatTime;
};
