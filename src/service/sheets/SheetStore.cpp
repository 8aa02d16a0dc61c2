/*
 * Looks sheets up, first among the changes made at run time and then in the files. AddRow and
 * SetCell fetch a sheet through Find, alter their copy and store the whole of it with SetRows.
 * From then on Find answers with the stored rows, and later edits of that sheet's file no longer
 * show.
 */
#include "service/sheets/SheetStore.h"

#include <algorithm>

#include <fmt/format.h>

bool SheetStore::HasSpreadsheet(const std::string& spreadsheet) const {
    // The id comes from outside, so it is compared with what is there and never made into a path first.
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [&](const auto& entry) {
        return entry.is_directory() && entry.path().filename().string() == spreadsheet;
    });
}

std::optional<Json> SheetStore::Find(const std::string& spreadsheet, const std::string& sheet,
                                     Spreadsheet::Dimension dimension) const {
    // The mutex is not recursive. HasSpreadsheet is called under it and so must not lock it.
    const std::scoped_lock lock(mutex);
    if (const auto found = changed.find({spreadsheet, sheet}); found != changed.end()) return found->second;
    if (!HasSpreadsheet(spreadsheet)) return std::nullopt;
    const Spreadsheet files(folder / spreadsheet);
    // Pack gives an empty array for an absent sheet, so the name is checked first to tell absent
    // from empty.
    if (std::ranges::count(files.SheetNames(), sheet) == 0) return std::nullopt;
    return files.Pack(sheet, dimension);
}

void SheetStore::SetRows(const std::string& spreadsheet, const std::string& sheet, Json rows) {
    const std::scoped_lock lock(mutex);
    changed[{spreadsheet, sheet}] = std::move(rows);
}

void SheetStore::AddRow(const std::string& spreadsheet, const std::string& sheet, Json row) {
    Json rows = Find(spreadsheet, sheet).value_or(Json::Array());
    rows.Add(std::move(row));
    SetRows(spreadsheet, sheet, std::move(rows));
}

void SheetStore::SetCell(const std::string& spreadsheet, const std::string& sheet, const std::string& row,
                         const std::string& column, const std::string& text) {
    std::vector<Json> rows = Find(spreadsheet, sheet).value_or(Json::Array()).Items();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json* id = rows[i].Find("id");
        // The position counts from 0, so "2" means the third row when that row has no id. The
        // first match wins.
        if ((id ? id->Text() : std::to_string(i)) != row) continue;
        rows[i].Set(column, text);
        return SetRows(spreadsheet, sheet, Json::Array(std::move(rows)));
    }
    throw std::out_of_range(fmt::format("{} of {} has no row {}", sheet, spreadsheet, row));
}
