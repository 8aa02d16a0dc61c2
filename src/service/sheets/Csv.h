#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in a sheet's file; the message begins with the file and the line.
class SheetError : public std::runtime_error {
public:
    SheetError(const std::filesystem::path& file, int line, std::string_view mistake);
};

struct CsvRecord {
    /// The line that it begins on, counted from 1.
    int line = 0;
    std::vector<std::string> cells;
};

/// Reads comma-separated text. A cell in double quotes may hold commas, line breaks and doubled quotes. Empty lines and
/// lines that begin with # are skipped. `file` only names the text in a `SheetError`.
std::vector<CsvRecord> ParseCsv(std::string_view text, const std::filesystem::path& file);
