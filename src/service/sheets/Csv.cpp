/*
 * Splits CSV text into records with one forward pass. CsvReader eats the text from the front of a
 * view: Records takes a line or a record at a time, Record its cells, and the two small Take
 * methods move the view. The line counter moves along for error messages.
 */
#include "service/sheets/Csv.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace {

class CsvReader {
public:
    CsvReader(std::string_view text, const std::filesystem::path& file) : rest(text), file(file) {}

    std::vector<CsvRecord> Records() {
        std::vector<CsvRecord> records;
        for (; !rest.empty(); ++line) {
            if (rest.starts_with('#') || rest.starts_with('\n')) {
                TakeUntil("\n");
            } else {
                records.push_back(Record());
            }
            // An unquoted cell ends at a comma, a line break or the end, so other text can only
            // remain after a closing quote. The last line needs no line break.
            if (!Take('\n') && !rest.empty()) throw SheetError(file, line, "text follows a closing quote");
        }
        return records;
    }

private:
    CsvRecord Record() {
        CsvRecord record{line};
        do {
            // A cell follows each comma, even an empty one: "a," gives two cells.
            record.cells.push_back(Take('"') ? RestOfQuotedCell() : std::string(TakeUntil(",\n")));
        } while (Take(','));
        return record;
    }

    std::string RestOfQuotedCell() {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Take('"')) throw SheetError(file, line, "a quote is never closed");
            // A second quote directly after the first stands for one quote in the cell; otherwise
            // the first one closed it.
            if (!Take('"')) break;
            cell += '"';
        }
        // Counted only once the cell is closed, so an unclosed quote is reported at the line where
        // its cell begins.
        line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    bool Take(char sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeUntil(std::string_view signs) {
        const std::string_view taken = rest.substr(0, rest.find_first_of(signs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    const std::filesystem::path& file;
    int line = 1;
};

}  // namespace

SheetError::SheetError(const std::filesystem::path& file, int line, std::string_view mistake)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, mistake)) {}

std::vector<CsvRecord> ParseCsv(std::string_view text, const std::filesystem::path& file) {
    return CsvReader(Text::Replace(text, "\r\n", "\n"), file).Records();
}
