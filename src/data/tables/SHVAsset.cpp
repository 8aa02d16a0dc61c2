/*
 * Holds one parsed set of tables with the text it came from, and finds rows by row type and sheet
 * name. Lookups go through `Current`, which parses the stored text at the first need or waits for
 * the worker that is doing so. Later tables come from the sheet service or a cache file; they are
 * parsed in full before they replace the old ones, and each replacement raises `revision`, by
 * which `CachedFormula` knows its value is stale. `Init` or `InitInBackground` sets the parent and
 * belongs before `PullData`, which otherwise blocks until the answer is there.
 */
#include "data/tables/SHVAsset.h"

#include "data/tables/SHVFetchRequest.h"
#include "data/tables/SHVSerializerDefaultLit.h"
#include "data/tables/SheetData.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/services/AppSettings.h"
#include "platform/storage/DataFolder.h"

namespace {

SHVAsset Carried(SheetSet set, std::string spreadsheetId) {
    const std::filesystem::path file = AssetFiles::BakedFolder() / "sheets" / fmt::format("{}.json", EnumName(set));
    // The file is not opened here but when the parse runs, which may be on the worker, so the path
    // is captured by value.
    return SHVAsset(AppSettings::Current().sheetsUrl, std::move(spreadsheetId), SHVSheetDesc::Registered(set),
                    [file] { return Files::Read(file); });
}

const SheetData& HeaderOf(const Tables& tables) {
    const auto table = tables.find(SheetData::sheetName);
    // The serializer files a row without an id under its position, so in a sheet without ids "0"
    // is the first row.
    const std::shared_ptr<void> row = table == tables.end() ? nullptr : table->second.Find("0");
    if (!row) throw std::runtime_error("there is no row 0 of \"Sheet Data\"");
    return *static_cast<const SheetData*>(row.get());
}

DateTime LastUpdateOf(const Tables& tables) {
    const std::string& text = HeaderOf(tables).lastUpdate;
    if (const auto date = DateTime::Parse(text)) return *date;
    throw BadValue(text, "a date for lastUpdate");
}

std::string CacheFile(std::string_view kind) {
    return fmt::format("{}.dat", kind);
}

}  // namespace

SHVAsset& SHVAsset::Main() {
    static SHVAsset asset = Carried(SheetSet::main, AppSettings::Current().mainSpreadsheetId);
    return asset;
}

SHVAsset& SHVAsset::Large() {
    static SHVAsset asset = Carried(SheetSet::large, AppSettings::Current().largeSpreadsheetId);
    return asset;
}

SHVAsset::SHVAsset(std::string serverUrl, std::string spreadsheetId, std::vector<SHVSheetDesc> sheets,
                   std::function<std::string()> storedJson)
    : serverUrl(std::move(serverUrl)),
      spreadsheetId(std::move(spreadsheetId)),
      sheets(std::move(sheets)),
      storedJson(std::move(storedJson)) {
    // Described here, on this thread and before the asset is complete, the rows' types outlive it and so its worker,
    // which the end of the run otherwise lets read them after they are gone.
    for (const SHVSheetDesc& sheet : this->sheets) sheet.targetClass();
}

bool SHVAsset::Init(Ref<Object> newParent) {
    parent = std::move(newParent);
    return !Current().tables.empty();
}

void SHVAsset::InitInBackground(Ref<Object> newParent) {
    parent = std::move(newParent);
    BeginInit(std::launch::async);
}

bool SHVAsset::IsReady() const {
    // The zero wait only asks for the worker's state and does not block.
    return content || (parsing.valid() && parsing.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void SHVAsset::AwaitWorker() const {
    if (parsing.valid()) parsing.wait();
}

// With `async` the parse starts on a worker; with `deferred` it runs inside `parsing.get()` on the
// calling thread. It does nothing once there is content or a parse under way, so a read that
// follows `InitInBackground` joins that parse and does not start a second one.
void SHVAsset::BeginInit(std::launch launch) {
    if (content || parsing.valid()) return;
    // The worker gets copies and shares nothing with the asset.
    parsing = std::async(launch, [sheets = sheets, read = storedJson] { return Parse(sheets, read()); });
}

const SHVAsset::Content& SHVAsset::Current() {
    if (content) return *content;
    BeginInit(std::launch::deferred);
    // Counts before the outcome is known, because a failed parse brings tables into use as well:
    // empty ones.
    ++revision;
    try {
        return content.emplace(parsing.get());
    } catch (const std::exception& error) {
        Log::Error("[SHVAsset] The stored tables of {} cannot be used: {}", spreadsheetId, error.what());
        // The empty content is kept, so the failure is logged once and later reads do not parse
        // again.
        return content.emplace(Content());
    }
}

SHVAsset::Content SHVAsset::Parse(const std::vector<SHVSheetDesc>& sheets, std::string json) {
    Tables tables = SHVSerializerDefaultLit().Deserialize(sheets, json);
    HeaderOf(tables);  // Tells tables from an error object, or from an empty one.
    return {std::move(json), std::move(tables)};
}

// The first sheet with this row type wins. When several sheets share a type, the others must be
// asked for by name.
SHVSheetDesc& SHVAsset::SheetOf(const std::type_info& rowType) {
    for (SHVSheetDesc& sheet : sheets) {
        if (sheet.targetClass().CppType() == rowType) return sheet;
    }
    throw std::logic_error(fmt::format("No sheet of {} has rows of {}", spreadsheetId, rowType.name()));
}

const Table* SHVAsset::FindTable(const std::type_info& rowType, std::string_view sheet) {
    const Tables& tables = Current().tables;
    const auto found = tables.find(sheet.empty() ? SheetOf(rowType).sheetName : sheet);
    if (found == tables.end()) return nullptr;
    // The templates in the header cast rows from `void` without a check of their own, so a wrong
    // row type has to be stopped here.
    if (const TypeInfo& held = found->second.RowType(); held.CppType() != rowType) {
        throw std::logic_error(
            fmt::format("The rows of {} are of {}, not {}", found->first, held.name, rowType.name()));
    }
    return &found->second;
}

const std::vector<std::shared_ptr<void>>& SHVAsset::TableOrWarn(const std::type_info& rowType, std::string_view sheet) {
    if (const Table* table = FindTable(rowType, sheet)) return table->Rows();
    Log::Warning("[SHVAsset] GetSheet : Cannot to find '{}' in cached data ...",
                 sheet.empty() ? SheetOf(rowType).sheetName : sheet);
    // Static because a reference to it is returned.
    static const std::vector<std::shared_ptr<void>> none;
    return none;
}

bool SHVAsset::DeserializeData(std::string text) {
    try {
        // `Parse` finishes before the assignment, so when it throws, the old tables and their
        // revision stay.
        content = Parse(sheets, std::move(text));
        ++revision;
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[SHVAsset] The new tables of {} cannot be used: {}", spreadsheetId, error.what());
        return false;
    }
}

bool SHVAsset::PullData(std::function<void(bool)> onCompleted) {
    const SHVFetchRequest request(serverUrl, spreadsheetId, sheets);
    // The callback holds `this`, so the asset must still exist when the answer arrives.
    return request.Fetch(parent, [this, onCompleted](bool received, const std::string& answer) {
        const bool adopted = received && DeserializeData(answer);
        if (onCompleted) onCompleted(adopted);
    });
}

void SHVAsset::SaveCache(std::string_view kind) {
    DataFolder::Write(CacheFile(kind), Current().json);
}

bool SHVAsset::LoadCache(std::string_view kind) {
    try {
        std::optional<std::string> json = DataFolder::Read(CacheFile(kind));
        // Spares the parse when the file holds the very text in use.
        if (!json || *json == Current().json) return false;
        Content cached = Parse(sheets, std::move(*json));
        // Equal dates keep the tables in use: against tables of 5/31/2024, a cache of the same day
        // is refused and one of 6/1/2024 is adopted.
        if (LastUpdateOf(cached.tables) <= LastUpdateOf(Current().tables)) return false;
        content = std::move(cached);
        ++revision;
        Log::Info("load cache: {}", kind);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} is ignored: {}", CacheFile(kind), error.what());
        return false;
    }
}
