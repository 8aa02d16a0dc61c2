#pragma once

#include <string>

#include "platform/core/types/Type.h"

class SceneObject;

/// Something that a unit may leave behind when it dies.
struct DropChance {
    static void Describe(Type<DropChance>& type);

    /// From 0 to 1.
    float chance = 0;
    /// The pickup to create; its name tells the plain ones apart: "Medkit", "Ammo", "Coin".
    Ref<SceneObject> drop;
    /// The item that it grants; empty for a plain pickup.
    std::string itemID;
};
