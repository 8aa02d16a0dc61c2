#pragma once

#include <string>

#include "platform/assets/DataAsset.h"

class Item;

/// What using an item does.
class ItemUse : public DataAsset {
public:
    virtual void Use(Item& item) = 0;
    /// Stands in for a description that the item's row lacks.
    virtual std::string GetDefaultDescription(const Item& item) const = 0;
};
