#pragma once

#include "platform/scene/Component.h"

class ItemSlotPref;

/// A reward cell: a slot with marks for the chosen, the claimed and the locked.
class ItemReward final : public Component {
public:
    static void Describe(Type<ItemReward>& type);

    Ref<SceneObject> glow;
    Ref<SceneObject> claimed;
    Ref<SceneObject> locked;
    Ref<ItemSlotPref> itemSlot;
};
