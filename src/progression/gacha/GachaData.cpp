#include "progression/gacha/GachaData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Gacha Data", GachaData);

void GachaData::Describe(Type<GachaData>& type) {
    type.Field("id", &GachaData::id);
    type.Field("itemQtys", &GachaData::itemQtys);
    type.Field("probabilities", &GachaData::probabilities);
    type.Field("featured", &GachaData::featured);
    type.Field("seed", &GachaData::seed);
    type.Field("guarantee", &GachaData::guarantee);
    type.Field("buttonName", &GachaData::buttonName);
    type.Field("iconCost", &GachaData::iconCost);
    type.Field("isFront", &GachaData::isFront);
    ExpireBase::AddColumns(type, &GachaData::expireBase);
    type.Field("version", &GachaData::version);
}
