#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Json.h"
#include "service/sheets/Spreadsheet.h"

/// The sheets that the service hands out: the files as they are at each request, unless a sheet was changed here.
/// A spreadsheet's id is the name of its folder. Any thread may use it.
class SheetStore {
public:
    explicit SheetStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool HasSpreadsheet(const std::string& spreadsheet) const;
    /// The sheet's array of rows, or nothing when there is no such sheet.
    std::optional<Json> Find(const std::string& spreadsheet, const std::string& sheet,
                             Spreadsheet::Dimension dimension = Spreadsheet::Dimension::Rows) const;

    // Changes last until the service ends and never touch the files.

    void SetRows(const std::string& spreadsheet, const std::string& sheet, Json rows);
    void AddRow(const std::string& spreadsheet, const std::string& sheet, Json row);
    /// `row` is a row's id, or its position in a sheet without ids. Throws when there is no such row.
    void SetCell(const std::string& spreadsheet, const std::string& sheet, const std::string& row,
                 const std::string& column, const std::string& text);

private:
    std::filesystem::path folder;
    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Json> changed;
};
