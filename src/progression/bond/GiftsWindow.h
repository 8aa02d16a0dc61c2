#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class BondWindow;
class BubbleChat;
class Button;
class Item;
class Label;

/// The gifts beside the bond window: every gift of the catalogue with how many are held; a chosen one that is held
/// can be given to the shown hero for bond, more when it is one of her favourites.
class GiftsWindow final : public Component {
public:
    static void Describe(Type<GiftsWindow>& type);

    static constexpr float favouriteBonus = 2;

    void Refresh();
    void SelectGift(Ref<Item> gift);
    void RefreshSelectedGift();
    /// The chosen gift's bond for the shown hero.
    float GetBondPlus() const;
    bool IsFav() const;
    /// Gives one of the chosen gift, when it is held, and saves.
    void GiveGift();

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<ItemQty> allGifts;
    Ref<Label> bondPlusText;
    Ref<SceneObject> itemSlotPref;
    Ref<Button> giftButton;
    Ref<BondWindow> bondWindow;
    Ref<BubbleChat> bubbleChat;
    Ref<Item> selectedGift;
};
