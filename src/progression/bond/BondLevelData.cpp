/*
 * Registers the bond table as a sheet and ties its columns to the fields of a row.
 */
#include "progression/bond/BondLevelData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Bond Level Data", BondLevelData);

void BondLevelData::Describe(Type<BondLevelData>& type) {
    type.Field("level", &BondLevelData::level);
    type.Field("expNeeded", &BondLevelData::expNeeded);
    type.Field("buffs", &BondLevelData::buffs);
}
