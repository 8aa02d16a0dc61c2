#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemKinds.h"

class VoidEventChannelSO;

/// The inventory screen: a tab for each category, and a grid of what the player holds in the chosen one.
class InventoryWindow final : public Component {
public:
    static void Describe(Type<InventoryWindow>& type);

    void SelectCategory(ItemCategory itemCategory);
    /// Shows the chosen category anew.
    void Refresh() { SelectCategory(selectedCategory); }

private:
    struct Entry {
        std::string id;
        int quantity = 0;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Entry> EntriesOf(ItemCategory category) const;

    ItemCategory selectedCategory = ItemCategory::weapon;
    Ref<SceneObject> listItemTrans;
    /// Its children "Text" and "Fade".
    Ref<SceneObject> categoryPref;
    /// In the order of their tabs.
    std::vector<ItemCategory> categories;
    std::vector<Ref<SceneObject>> categoryInstances;
    Ref<VoidEventChannelSO> inventoryChangedChannel;
};
