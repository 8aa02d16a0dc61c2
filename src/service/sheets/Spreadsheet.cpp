/*
 * Reads a folder of CSV files as named sheets and turns their records into objects keyed by column
 * name. Rows does the main work: it finds the files of a sheet, parses each, turns it if its
 * records are columns, checks the header and pairs cells with names. Pack and PackAll keep only
 * the cells and drop the place where each row was written.
 */
#include "service/sheets/Spreadsheet.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "service/sheets/Csv.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extension = ".csv";

// Makes each column a record, so that the rest of Rows need not know the direction. A turned
// record carries the line on which its column first appears.
std::vector<CsvRecord> Transposed(const std::vector<CsvRecord>& records) {
    std::vector<CsvRecord> turned;
    for (size_t row = 0; row < records.size(); ++row) {
        for (size_t column = 0; column < records[row].cells.size(); ++column) {
            if (column == turned.size()) turned.push_back({records[row].line});
            // Fills the gap left by shorter records with empty cells: after {id,a} and {hp}, the
            // record {atk,1,2} gives the third column two empty cells before its 2.
            turned[column].cells.resize(row);
            turned[column].cells.push_back(records[row].cells[column]);
        }
    }
    return turned;
}

void CheckColumnNames(const CsvRecord& header, const fs::path& file) {
    std::set<std::string_view> seen;
    for (const std::string& name : header.cells) {
        if (name.empty()) throw SheetError(file, header.line, "a column has no name");
        if (!seen.insert(name).second)
            throw SheetError(file, header.line, fmt::format("two columns are named {}", name));
    }
}

SheetRow RowOf(const CsvRecord& header, const CsvRecord& record, const fs::path& file) {
    if (record.cells.size() > header.cells.size()) {
        throw SheetError(file, record.line,
                         fmt::format("{} cells for {} columns (a cell with commas needs quotes)", record.cells.size(),
                                     header.cells.size()));
    }
    SheetRow row{Json::Object(), file, record.line};
    // A shorter record leaves its last columns out of the object; it does not set them to empty
    // texts.
    for (size_t i = 0; i < record.cells.size(); ++i) row.cells.Set(header.cells[i], record.cells[i]);
    return row;
}

}  // namespace

std::vector<std::string> Spreadsheet::SheetNames() const {
    // The set sorts the names and merges a folder "Heroes" with a file "Heroes.csv" into one
    // sheet.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) names.insert(entry.path().filename());
        if (entry.path().extension() == extension) names.insert(entry.path().stem());
    }
    return {names.begin(), names.end()};
}

std::vector<fs::path> Spreadsheet::FilesOf(std::string_view sheet) const {
    const fs::path topics = Files::Below(folder, sheet);
    std::vector<fs::path> files;
    if (fs::is_directory(topics)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(topics)) {
            if (entry.path().extension() == extension) files.push_back(entry);
        }
        // Directory iteration has no fixed order, so sorting keeps the order of rows stable.
        std::ranges::sort(files);
    }
    // The += appends to the name itself, where / would point inside the folder. The single file
    // goes before the files of the folder.
    if (const fs::path single = fs::path(topics) += extension; fs::exists(single)) files.insert(files.begin(), single);
    return files;
}

std::vector<SheetRow> Spreadsheet::Rows(std::string_view sheet, Dimension dimension) const {
    std::vector<SheetRow> rows;
    for (const fs::path& file : FilesOf(sheet)) {
        std::vector<CsvRecord> records = ParseCsv(Files::ReadText(file), file);
        if (dimension == Dimension::Columns) records = Transposed(records);
        if (records.empty()) throw SheetError(file, 1, "no line names the columns");
        // Each file is checked and read by its own header, so two files of one sheet may order
        // their columns differently.
        CheckColumnNames(records[0], file);
        for (size_t i = 1; i < records.size(); ++i) rows.push_back(RowOf(records[0], records[i], file));
    }
    return rows;
}

Json Spreadsheet::Pack(std::string_view sheet, Dimension dimension) const {
    Json packed = Json::Array();
    for (SheetRow& row : Rows(sheet, dimension)) packed.Add(std::move(row.cells));
    return packed;
}

Json Spreadsheet::PackAll() const {
    Json packed = Json::Object();
    for (const std::string& sheet : SheetNames()) packed.Set(sheet, Pack(sheet));
    return packed;
}
