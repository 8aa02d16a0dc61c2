#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/TypeInfo.h"

/// The rows of one sheet, in the sheet's order and by id.
class Table {
public:
    explicit Table(const TypeInfo& rowType) : rowType(&rowType) {}

    const TypeInfo& RowType() const { return *rowType; }
    const std::vector<std::shared_ptr<void>>& Rows() const { return rows; }

    /// The row, or null.
    std::shared_ptr<void> Find(std::string_view id) const {
        const auto found = positions.find(id);
        return found == positions.end() ? nullptr : rows[found->second];
    }

    /// Throws when the id is taken.
    void Add(const std::string& id, std::shared_ptr<void> row) {
        if (!positions.emplace(id, rows.size()).second) throw std::invalid_argument("an earlier row has the id " + id);
        rows.push_back(std::move(row));
    }

private:
    const TypeInfo* rowType;
    std::vector<std::shared_ptr<void>> rows;
    std::map<std::string, size_t, std::less<>> positions;
};

/// Tables by the names of their sheets.
using Tables = std::map<std::string, Table, std::less<>>;
