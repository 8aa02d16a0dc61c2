#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/ItemSpecs.h"
#include "progression/inventory/ItemUse.h"

class SceneObject;
class Sprite;

/// The definition of an item, an asset of the resource folder "Items". Its id is the asset's name, unless `itemData`
/// gives another.
class Item final : public DataAsset {
public:
    static void Describe(Type<Item>& type);

    const std::string& Id() const { return itemData->id; }
    bool IsUsable() const { return itemCategory == ItemCategory::consumable || itemCategory == ItemCategory::food; }
    /// Adopts its row of "Item Data", when there is one.
    void RefreshData();

    std::shared_ptr<ItemData> itemData = std::make_shared<ItemData>();
    ItemCategory itemCategory = ItemCategory::material;
    Ref<Sprite> background;
    Ref<Sprite> icon;
    /// A larger picture, loaded on demand.
    AssetReference iconRef;
    Ref<ItemSpecs> itemSpecs;
    /// For an accessory: the bone that it hangs on.
    std::string bindPath;
    /// For an accessory: its model.
    Ref<SceneObject> pref;
    Ref<ItemUse> itemUse;

private:
    void OnLoaded() override;
};
