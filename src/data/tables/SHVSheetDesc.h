#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/Type.h"

/// The two sets of design tables; each is a folder below assets/sheets.
enum class SheetSet { main, large };

/// A sheet of a sheet-data asset and the record that its rows become.
struct SHVSheetDesc {
    /// How the service reads the sheet.
    enum class Dimension { Rows, Columns };

    /// The sheets that `REGISTER_SHEET` put in a set, by name.
    static std::vector<SHVSheetDesc> Registered(SheetSet set);
    static bool Register(SheetSet set, SHVSheetDesc sheet);

    std::string sheetName;
    const TypeInfo& (*targetClass)() = nullptr;
    Dimension majorDimension = Dimension::Rows;
};

/// Makes a record with a `Describe` the row of a sheet. Stands in the record's source file:
/// `REGISTER_SHEET(main, "Stage Data", StageData);`
#define REGISTER_SHEET(set, name, Row) REGISTER_SHEET_AT(__LINE__, set, name, Row)
#define REGISTER_SHEET_AT(line, set, name, Row) REGISTER_SHEET_AS(line, set, name, Row)
#define REGISTER_SHEET_AS(line, set, name, Row) \
    [[maybe_unused]] static const bool sheet##line = SHVSheetDesc::Register(SheetSet::set, {name, &TypeOf<Row>})
