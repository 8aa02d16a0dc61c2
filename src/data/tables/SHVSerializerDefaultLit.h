#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/tables/SHVConverterAOT.h"
#include "data/tables/SHVSheetDesc.h"
#include "data/tables/Table.h"

class Json;

/// Maps the JSON of the sheet service, an object of sheets that are arrays of rows, onto row records.
///
/// A column fills the field of exactly its name, aliases first; a field without a column keeps its initial value. The
/// field named id gives the row its id, and without one its position does. A record whose only field is a map of texts
/// gets every column but the id.
class SHVSerializerDefaultLit {
public:
    /// With a strict converter, a column that names no field is an error too.
    explicit SHVSerializerDefaultLit(SHVConverterAOT converter = SHVConverterAOT()) : converter(converter) {}

    /// Skips the sheets that are not described, and logs and skips a row that cannot be used. Throws `JsonError` for a
    /// text of another shape.
    Tables Deserialize(std::span<const SHVSheetDesc> sheets, std::string_view text) const;
    /// Makes the record of one row and sets `id`, if the row has one. Throws `std::logic_error` when it cannot.
    std::shared_ptr<void> Process(const Json& cells, const TypeInfo& type, std::string& id) const;

private:
    void Fill(const FieldInfo& field, const Json& cells, void* row, std::string& id) const;

    SHVConverterAOT converter;
};
