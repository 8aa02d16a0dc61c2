#include "data/tables/SHVAsset.h"
#include "fuzz/FuzzTarget.h"
#include "platform/storage/DataFolder.h"

namespace {

/// Tables that are older than any that the service or a cache could give.
constexpr std::string_view oldestTables = R"({"Sheet Data":[{"id":"0","lastUpdate":"1/1/2000","version":"1.0.0"}]})";

SHVAsset Fresh() {
    return SHVAsset("local://sheets", "fuzz", SHVAsset::Main().Sheets(), [] { return std::string(oldestTables); });
}

// The service's answer to a pull of every sheet: adopted whole, or logged and refused.
void TakeSheetAnswer(std::string_view bytes) {
    Fresh().DeserializeData(std::string(bytes));
}

// A cache file of tables in the data folder, as an earlier run wrote it or a damaged disk left it.
void TakeCacheFile(std::string_view bytes) {
    // Without waiting for the disk, which a replacing write does.
    DataFolder::Delete("fuzz.dat");
    DataFolder::Append("fuzz.dat", bytes);
    SHVAsset tables = Fresh();
    tables.Init(nullptr);
    tables.LoadCache("fuzz");
}

const bool added =
    FuzzTargets::Add({"sheet-answer", TakeSheetAnswer}) && FuzzTargets::Add({"cache-file", TakeCacheFile});

}  // namespace
