/*
 * Parses a sheet's rows straight from the source folder and turns an exception in one row into a
 * test failure, so that the rows after it are still checked.
 */
#include "support/SheetChecks.h"

#include "data/tables/SHVSerializerDefaultLit.h"
#include "platform/assets/AssetFiles.h"
#include "service/sheets/Spreadsheet.h"

void ForEachAuthoredRow(SheetSet set, const SHVSheetDesc& sheet,
                        const std::function<void(const void*, const std::string&)>& check) {
    const SHVSerializerDefaultLit serializer{SHVConverterAOT(SHVConverterAOT::Mode::strict)};
    const Spreadsheet files(AssetFiles::SourceFolder() / "sheets" / EnumName(set));
    int position = 0;
    for (const SheetRow& written : files.Rows(sheet.sheetName)) {
        const testing::ScopedTrace place(written.file.c_str(), written.line, sheet.sheetName);
        try {
            std::string id;
            const std::shared_ptr<void> row = serializer.Process(written.cells, sheet.targetClass(), id);
            // A row without an id goes by its position, counted from 0.
            check(row.get(), id.empty() ? std::to_string(position) : id);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Rows that failed count too, which keeps later positions true.
        ++position;
    }
}
