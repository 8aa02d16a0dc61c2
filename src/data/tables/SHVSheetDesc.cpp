/*
 * Keeps one list of sheet descriptions for each set, sorted by sheet name; static initializers in
 * the records' source files fill it.
 */
#include "data/tables/SHVSheetDesc.h"

#include <algorithm>
#include <map>

namespace {

std::vector<SHVSheetDesc>& SheetsOf(SheetSet set) {
    // Local to the function, so it exists at the first registration, whichever source file is
    // initialized first.
    static std::map<SheetSet, std::vector<SHVSheetDesc>> sheets;
    return sheets[set];
}

}  // namespace

std::vector<SHVSheetDesc> SHVSheetDesc::Registered(SheetSet set) {
    return SheetsOf(set);
}

bool SHVSheetDesc::Register(SheetSet set, SHVSheetDesc sheet) {
    std::vector<SHVSheetDesc>& sheets = SheetsOf(set);
    const auto place = std::ranges::lower_bound(sheets, sheet.sheetName, {}, &SHVSheetDesc::sheetName);
    if (place != sheets.end() && place->sheetName == sheet.sheetName) {
        throw std::logic_error("Two records are the row of " + sheet.sheetName);
    }
    sheets.insert(place, std::move(sheet));
    return true;
}
