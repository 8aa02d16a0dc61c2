#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "data/tables/SHVAsset.h"

// For tests of the content: a failure inside these names the CSV file and the line of the row.

/// Reads a sheet's files strictly, and calls `check` with each row and its id.
void ForEachAuthoredRow(SheetSet set, const SHVSheetDesc& sheet,
                        const std::function<void(const void* row, const std::string& id)>& check);

inline SHVAsset& AssetOf(SheetSet set) {
    return set == SheetSet::main ? SHVAsset::Main() : SHVAsset::Large();
}

/// `ForEachRow<StageData>([](const StageData& stage) { EXPECT_TRUE(HasRow<EnemyData>(stage.boss)); });`
template <class Row>
void ForEachRow(const std::function<void(const Row&)>& check, SheetSet set = SheetSet::main) {
    ForEachAuthoredRow(set, AssetOf(set).SheetOf<Row>(),
                       [&](const void* row, const std::string&) { check(*static_cast<const Row*>(row)); });
}

template <class Row>
testing::AssertionResult HasRow(const std::string& id, SheetSet set = SheetSet::main) {
    if (AssetOf(set).GetFromSheet<Row>(id)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << AssetOf(set).SheetOf<Row>().sheetName << " has no row \"" << id << '"';
}
