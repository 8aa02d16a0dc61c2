#pragma once

#include "progression/inventory/ItemUse.h"

class AudioClip;

/// Eating a dish: one goes, and its buff begins.
class ItemEat final : public ItemUse {
public:
    static void Describe(Type<ItemEat>& type);

    void Use(Item& item) override;
    /// What the dish gives and for how long.
    std::string GetDefaultDescription(const Item& item) const override;

    Ref<AudioClip> eatSFX;
};
