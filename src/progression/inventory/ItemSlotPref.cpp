/*
 * Binds the parts of an item slot to field names, so that other code can fill them. The slot's
 * uniqueId is not described here: it is plain run-time state.
 */
#include "progression/inventory/ItemSlotPref.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

void ItemSlotPref::Describe(Type<ItemSlotPref>& type) {
    type.Field("button", &ItemSlotPref::button);
    type.Field("rarities", &ItemSlotPref::rarities);
    type.Field("iconImage", &ItemSlotPref::iconImage);
    type.Field("iconWeaponImage", &ItemSlotPref::iconWeaponImage);
    type.Field("iconBackground", &ItemSlotPref::iconBackground);
    type.Field("qty", &ItemSlotPref::qty);
    type.Field("nameText", &ItemSlotPref::nameText);
}
REGISTER_TYPE(ItemSlotPref);
