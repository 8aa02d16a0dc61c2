#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "data/tables/SHVSheetDesc.h"
#include "data/tables/Table.h"
#include "platform/core/Ref.h"

/// A set of design tables: at first those that the game carries, later those of a cache file or of the sheet service.
/// Rows are shared between their readers and outlive the tables that they came from. For the main thread.
class SHVAsset {
public:
    /// Balance and content.
    static SHVAsset& Main();
    /// Texts and conversations.
    static SHVAsset& Large();

    /// `storedJson` gives the tables to start with; it may be called on another thread.
    SHVAsset(std::string serverUrl, std::string spreadsheetId, std::vector<SHVSheetDesc> sheets,
             std::function<std::string()> storedJson);

    /// Parses the stored tables unless that is done, as the first read does too, and makes `parent` the owner of the
    /// pulls. False when there are no tables.
    bool Init(Ref<Object> parent);
    /// Begins the same on a worker thread. Whatever needs the tables before it is done waits for it.
    void InitInBackground(Ref<Object> parent);
    /// Whether the tables can be read without parsing or waiting.
    bool IsReady() const;
    /// Rises each time other tables come into use, so that what was worked out from them can tell that it is stale.
    uint64_t Revision() const { return revision; }
    /// Waits for the worker, if one is at work.
    void AwaitWorker() const;

    // Without a name, the sheet is the one whose rows are `Row`s.

    /// Every row in order. A missing sheet is a warning and has none.
    template <class Row>
    std::vector<std::shared_ptr<Row>> GetSheet(std::string_view sheet = {}) {
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& row : TableOrWarn(typeid(Row), sheet)) rows.push_back(std::static_pointer_cast<Row>(row));
        return rows;
    }

    /// The row with this id, or null.
    template <class Row>
    std::shared_ptr<Row> GetFromSheet(std::string_view id, std::string_view sheet = {}) {
        const Table* table = FindTable(typeid(Row), sheet);
        return table ? std::static_pointer_cast<Row>(table->Find(id)) : nullptr;
    }

    /// The row at this position, or null.
    template <class Row>
    std::shared_ptr<Row> GetFromSheet(int index, std::string_view sheet = {}) {
        const auto& rows = TableOrWarn(typeid(Row), sheet);
        return index >= 0 && index < std::ssize(rows) ? std::static_pointer_cast<Row>(rows[index]) : nullptr;
    }

    /// The description of the sheet whose rows are `Row`s. A new name in it counts from the next pull.
    template <class Row>
    SHVSheetDesc& SheetOf() {
        return SheetOf(typeid(Row));
    }
    const std::vector<SHVSheetDesc>& Sheets() const { return sheets; }

    /// Replaces the tables whole. A text that is not of the service's form, or lacks the row of "Sheet Data", is logged
    /// and changes nothing.
    bool DeserializeData(std::string text);
    /// Asks the service for every sheet and adopts its answer like `DeserializeData`; a failure is logged. Without a
    /// parent this waits for the answer. False, with no callback, when the parent is destroyed.
    bool PullData(std::function<void(bool success)> onCompleted);

    /// Writes the tables in use to the file `kind`.dat of the data folder. Throws `StorageError`.
    void SaveCache(std::string_view kind);
    /// Adopts the tables of that file when their `lastUpdate` is later than that of those in use, and says whether it
    /// did. A damaged file is logged and ignored.
    bool LoadCache(std::string_view kind);

private:
    /// Tables and the text that they were read from.
    struct Content {
        std::string json;
        Tables tables;
    };

    static Content Parse(const std::vector<SHVSheetDesc>& sheets, std::string json);
    void BeginInit(std::launch launch);
    const Content& Current();
    SHVSheetDesc& SheetOf(const std::type_info& rowType);
    const Table* FindTable(const std::type_info& rowType, std::string_view sheet);
    const std::vector<std::shared_ptr<void>>& TableOrWarn(const std::type_info& rowType, std::string_view sheet);

    std::string serverUrl;
    std::string spreadsheetId;
    std::vector<SHVSheetDesc> sheets;
    std::function<std::string()> storedJson;
    Ref<Object> parent;
    std::future<Content> parsing;
    std::optional<Content> content;
    uint64_t revision = 0;
};
