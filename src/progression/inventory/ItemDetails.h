#pragma once

#include <string>

#include "platform/scene/Component.h"

class AudioSource;
class Button;
class Image;
class Item;
class ItemEventChannelSO;
class Label;

/// The pop-up that tells what an item is. From the inventory it also offers to use or sell it.
class ItemDetails final : public Component {
public:
    static void Describe(Type<ItemDetails>& type);

    /// Does nothing for an id that the catalogue lacks. `uniqueId` names an owned card, or is empty.
    static void ShowItemDetails(const std::string& id, bool fromInventory, const std::string& uniqueId = "");
    /// At that level, or at that of the player's weapon for 0.
    static void ShowWeaponDetails(const std::string& weaponId, int overrideLevel);
    void ItemUse();
    void ItemSell();

    static inline Ref<ItemDetails> instance;
    /// The level at which a weapon is shown; 0 for that of the player's weapon.
    static inline int overrideWeaponLevel = 0;

    Ref<Item> CurrentItem() const { return currentItem; }

private:
    void OnCreate() override;
    void Show(const Ref<Item>& shown, bool fromInventory, const std::string& uniqueId);
    void ShowWeapon(const Item& item);
    void ShowGeneric(const Item& item);
    void ShowPanel(const Ref<SceneObject>& panel);

    Ref<Label> nameText;
    Ref<Label> descriptionsText;
    Ref<Image> icon;
    Ref<Label> limitText;
    Ref<Label> weaponNameText;
    Ref<Label> weaponDescText;
    Ref<Image> weaponIcon;
    Ref<Label> weaponBasicStatText;
    Ref<Label> weaponExtraStatText;
    /// The card panel.
    Ref<SceneObject> cardDetails;
    Ref<Button> useButton;
    Ref<Button> sellButton;
    Ref<ItemEventChannelSO> itemUseChannel;
    Ref<ItemEventChannelSO> itemSellChannel;
    /// Sounds as it opens.
    Ref<AudioSource> audioSource;
    Ref<Item> currentItem;
};
