#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/types/Type.h"

/// What grows on one plot of the farm.
struct PlantSave {
    static void Describe(Type<PlantSave>& type);

    /// The seed's item id; empty for a free plot.
    std::string id;
    DateTime plantTime;
};
