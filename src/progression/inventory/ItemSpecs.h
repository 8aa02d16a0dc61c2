#pragma once

#include <string>

#include "platform/assets/DataAsset.h"

/// What an item of one category carries besides its row.
class ItemSpecs : public DataAsset {
public:
    /// Called whenever the item adopts its row.
    virtual void RefreshData(const std::string& id) = 0;
};
