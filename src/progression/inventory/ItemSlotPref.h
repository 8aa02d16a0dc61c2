#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class Image;
class Label;

/// The look of one item wherever items are shown: its rarity frame, picture, name and quantity. `Inventory::ShowItem`
/// fills it.
class ItemSlotPref final : public Component {
public:
    static void Describe(Type<ItemSlotPref>& type);

    Ref<Button> button;
    /// One frame for each rarity, in the order of their values.
    std::vector<Ref<SceneObject>> rarities;
    Ref<Image> iconImage;
    Ref<Image> iconWeaponImage;
    Ref<Image> iconBackground;
    Ref<Label> qty;
    Ref<Label> nameText;
    /// The card that a granted card became, for its details.
    std::string uniqueId;
};
