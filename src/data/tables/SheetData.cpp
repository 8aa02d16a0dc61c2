/*
 * Makes one record the row of its sheet in both sets and binds its fields to column names.
 */
#include "data/tables/SheetData.h"

#include "data/tables/SHVSheetDesc.h"

// The same name fits twice because duplicates are refused within one set.
REGISTER_SHEET(main, SheetData::sheetName, SheetData);
REGISTER_SHEET(large, SheetData::sheetName, SheetData);

void SheetData::Describe(Type<SheetData>& type) {
    type.Field("version", &SheetData::version);
    type.Field("lastUpdate", &SheetData::lastUpdate);
    type.Field("changeLog", &SheetData::changeLog);
    type.Field("force", &SheetData::force);
    type.Field("timeUrl", &SheetData::timeUrl);
    type.Field("versionBigData", &SheetData::versionBigData);
}
