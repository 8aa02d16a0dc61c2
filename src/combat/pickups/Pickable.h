#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Something on the field that the player picks up: a plain pickup, or an item when it names one.
class Pickable final : public Component {
public:
    static void Describe(Type<Pickable>& type);

    /// The item granted; empty for a plain pickup.
    std::string itemID;
};
