/*
 * Extends the image preview by equipping the model it shows. RefreshObj lets the base class
 * refresh first, then goes through the listed items in order and hands each to the accessory or
 * weapon code by its category.
 */
#include "progression/characters/TemplatePreviewEquip.h"

#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumNames.h"
#include "progression/characters/AccChanger.h"
#include "progression/inventory/Item.h"

void TemplatePreviewEquip::Describe(Type<TemplatePreviewEquip>& type) {
    type.Base<TemplatePreviewImage>();
    type.Field("equipments", &TemplatePreviewEquip::equipments);
}
REGISTER_TYPE(TemplatePreviewEquip);

void TemplatePreviewEquip::RefreshObj() {
    TemplatePreviewImage::RefreshObj();
    const Ref<SceneObject> model = TemplateObj();
    // Without a model there is nothing to equip, so the list is left alone.
    if (!model) return;
    for (const Ref<Item>& item : equipments) {
        if (item->itemCategory == ItemCategory::accessories) {
            AccChanger::EquipAcc(*item, *model);
        } else if (item->itemCategory == ItemCategory::weapon) {
            // The item's id doubles as the key of its weapon; an unknown id is logged and skipped,
            // and the remaining items are still put on.
            const Ref<Weapon> weapon = DataStorage::allWeaponsDict.ValueOr(item->Id());
            if (!weapon) {
                Log::Error("{} shows {}, which is no weapon", Name(), item->Id());
                continue;
            }
            // The trigger is named after the weapon's type, so the names of that enum must match
            // the animator's triggers.
            const Ref<Weapon> held = PlayerController::SpawnWeapon(weapon, *model);
            if (const Ref<Animator> animator = model->GetComponent<Animator>())
                animator->SetTrigger(EnumName(held->weaponData->weaponType));
        }
    }
}
