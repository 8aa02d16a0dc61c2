#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class ItemOptionEventChannelSO;
class ItemReward;
class Label;

/// Opens choice boxes: the player marks one prize and says how many boxes to open.
class ItemOptionWindow final : public Component {
public:
    static void Describe(Type<ItemOptionWindow>& type);

    void Show(Ref<Item> costItem, const std::vector<ItemQty>& choices, const std::string& description);
    void Choose(const ItemQty& itemQty);
    /// Never below 0 nor above the boxes held.
    void ChangeOpenCount(int val);
    void MaxOpenCount();
    /// Opens the boxes and grants the prize; nothing when fewer are held.
    void Open();
    /// The boxes held.
    int MaxCount() const;

    int OpenCount() const { return openCount; }

private:
    void OnCreate() override;

    Ref<Label> titleText;
    Ref<Label> descText;
    Ref<Label> openCountText;
    Ref<ItemOptionEventChannelSO> itemOptionEventChannelSO;
    Ref<ItemReward> choiceUIPref;
    Ref<SceneObject> choicesUIParent;
    /// A cell for each choice, in their order.
    std::vector<Ref<ItemReward>> choicesUI;
    std::vector<ItemQty> choices;
    ItemQty selectedChoice;
    Ref<Item> costItem;
    int openCount = 0;
};
