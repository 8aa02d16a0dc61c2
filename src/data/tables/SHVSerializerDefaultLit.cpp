/*
 * Turns the service's JSON, an object of sheet names with arrays of rows, into tables of typed
 * rows. `Process` creates a row and `Fill` converts one cell for each field that has a column,
 * also picking up the id under which the row is filed. Faults differ in reach: a sheet that is no
 * array fails the whole text, while a row that cannot be converted is logged and left out.
 */
#include "data/tables/SHVSerializerDefaultLit.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace {

using Columns = OrderedMap<std::string, std::string>;

bool IsId(std::string_view name) {
    return Text::EqualsIgnoringCase(name, "id");
}

// A row type whose single field is a column map takes the cells as they are, without conversion.
bool TakesEveryColumn(const TypeInfo& type) {
    return type.fields.size() == 1 && type.fields[0].type().Is<Columns>();
}

void CopyColumns(const Json& cells, Columns& columns, std::string& id) {
    columns.Clear();
    // The id cell goes to the row's key and does not appear among the columns.
    for (const auto& [name, cell] : cells.Members()) (IsId(name) ? id : columns[name]) = cell.Text();
}

void RefuseUnknownColumns(const Json& cells, const TypeInfo& type) {
    for (const auto& [name, cell] : cells.Members()) {
        if (!type.FindField(name)) throw std::invalid_argument(fmt::format("{} has no field {}", type.name, name));
    }
}

}  // namespace

Tables SHVSerializerDefaultLit::Deserialize(std::span<const SHVSheetDesc> sheets, std::string_view text) const {
    const Json answer = Json::Parse(text);
    Tables tables;
    for (const auto& [name, rows] : answer.Members()) {
        const auto sheet = std::ranges::find(sheets, name, &SHVSheetDesc::sheetName);
        // Sheets that nobody described are passed over, so the service may send more than was
        // asked for.
        if (sheet == sheets.end()) continue;
        if (!rows.IsArray()) throw JsonError(fmt::format("{} is no array of rows", name));
        Table& table = tables.try_emplace(name, sheet->targetClass()).first->second;
        for (size_t position = 0; position < rows.Items().size(); ++position) {
            // Declared outside the `try` so that the log can name the id when a later column
            // fails.
            std::string id;
            try {
                std::shared_ptr<void> row = Process(rows.Items()[position], table.RowType(), id);
                // The third row without an id gets "2". The position is the one in the answer, so
                // a refused row before it does not shift the number.
                if (id.empty()) id = std::to_string(position);
                table.Add(id, std::move(row));
            } catch (const std::logic_error& error) {
                Log::Error("Key: {}\nError:{} (row {} of {})", id, error.what(), position, name);
            }
        }
    }
    return tables;
}

std::shared_ptr<void> SHVSerializerDefaultLit::Process(const Json& cells, const TypeInfo& type, std::string& id) const {
    if (!cells.IsObject()) throw std::invalid_argument("a row must be an object");
    std::shared_ptr<void> row = type.Create();
    if (!row) throw std::logic_error(fmt::format("{} must be a plain record to be a row", type.name));

    if (TakesEveryColumn(type)) {
        CopyColumns(cells, *static_cast<Columns*>(type.fields[0].In(row.get())), id);
        return row;
    }
    if (converter.IsStrict()) RefuseUnknownColumns(cells, type);
    // Aliases go first so that the real column has the last word: with both "description" and
    // "descriptionID" present, the second stays, even if its cell is empty, because an empty cell
    // resets the field.
    for (const bool aliases : {true, false}) {
        for (const FieldInfo& field : type.fields) {
            if (field.alias == aliases) Fill(field, cells, row.get(), id);
        }
    }
    return row;
}

void SHVSerializerDefaultLit::Fill(const FieldInfo& field, const Json& cells, void* row, std::string& id) const {
    const Json* cell = cells.Find(field.name);
    // A field without a column keeps the value that the new row was created with.
    if (!cell) return;
    const ValueType& type = field.type();
    try {
        converter.Convert(cell->Text(), type, field.In(row));
    } catch (const std::logic_error& error) {
        throw std::invalid_argument(fmt::format("column {}: {}", field.name, error.what()));
    }
    if (IsId(field.name) && !cell->Text().empty()) {
        // For a scalar the key is printed from the converted value, so it agrees with the field:
        // "7.0" in an int field files the row under "7".
        id = type.kind == ValueKind::scalar ? type.As<ScalarType>().Print(field.In(row)) : cell->Text();
    }
}
