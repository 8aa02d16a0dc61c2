#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

/// A row of a sheet and the place where it is written.
struct SheetRow {
    /// An object from column names to texts.
    Json cells;
    std::filesystem::path file;
    int line = 0;
};

/// A folder of sheets. A sheet is the file "Name.csv", or the folder "Name" with such files, read in the order of their
/// paths. The first record of each file names its columns; a shorter record lacks the last columns.
class Spreadsheet {
public:
    /// Whether a file's records are the sheet's rows or its columns.
    enum class Dimension { Rows, Columns };

    explicit Spreadsheet(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::vector<std::string> SheetNames() const;
    /// No rows for a sheet that is not there. Throws `SheetError`.
    std::vector<SheetRow> Rows(std::string_view sheet, Dimension dimension = Dimension::Rows) const;
    /// The rows as an array of objects, the form in which the game stores and receives them.
    Json Pack(std::string_view sheet, Dimension dimension = Dimension::Rows) const;
    /// An object with every sheet under its name.
    Json PackAll() const;

private:
    std::vector<std::filesystem::path> FilesOf(std::string_view sheet) const;

    std::filesystem::path folder;
};
