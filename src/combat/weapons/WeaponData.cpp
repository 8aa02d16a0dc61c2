/*
 * Ties the names of the "Weapon Data" sheet to the members of WeaponData. The registration names
 * the sheet and its row type, and Describe pairs each name with the member that holds its value.
 */
#include "combat/weapons/WeaponData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Weapon Data", WeaponData);

void WeaponData::Describe(Type<WeaponData>& type) {
    // The strings are independent of the C++ names: renaming a member leaves its name in the data
    // as it was, and changing a string breaks the match with existing data.
    type.Field("id", &WeaponData::id);
    type.Field("weaponName", &WeaponData::weaponName);
    type.Field("weaponType", &WeaponData::weaponType);
    type.Field("delay", &WeaponData::delay);
    type.Field("ammo", &WeaponData::ammo);
    type.Field("damage", &WeaponData::damage);
    type.Field("range", &WeaponData::range);
    type.Field("radius", &WeaponData::radius);
    type.Field("knockback", &WeaponData::knockback);
    type.Field("burst", &WeaponData::burst);
    type.Field("burstDelay", &WeaponData::burstDelay);
    type.Field("holdToShoot", &WeaponData::holdToShoot);
    type.Field("accuracy", &WeaponData::accuracy);
    type.Field("piercing", &WeaponData::piercing);
    type.Field("automatic", &WeaponData::automatic);
    type.Field("basePrice", &WeaponData::basePrice);
    type.Field("craftAble", &WeaponData::craftAble);
    type.Field("materials", &WeaponData::materials);
    type.Field("evolveMultiplier", &WeaponData::evolveMultiplier);
    type.Field("statusData", &WeaponData::statusData);
    type.Field("tags", &WeaponData::tags);
}
