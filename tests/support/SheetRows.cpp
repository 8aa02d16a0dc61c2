/*
 * Writes test data into the service's sheet store, from where the game's tables can pull it.
 */
#include "support/SheetRows.h"

#include "data/tables/SHVAsset.h"
#include "platform/core/Json.h"
#include "service/Service.h"
#include "support/Game.h"

void UseMainSheet(Game& game, const std::string& sheet, CellRows rows) {
    Json cells = Json::Array();
    for (const auto& row : rows) {
        Json object = Json::Object();
        for (const auto& [column, cell] : row) object.Set(column, cell);
        cells.Add(std::move(object));
    }
    // The store must hold the new rows before the pull below asks for them.
    game.GetService().Sheets().SetRows("main", sheet, std::move(cells));
    SHVAsset::Main().PullData({});
    // Gives the game half a second to take in the answer.
    game.Run(0.5);
}

void AnnounceMainSheets(SheetStore& sheets, const std::string& date, const std::string& version,
                        const std::string& changeLog) {
    // These calls only change the store; no pull is started here.
    sheets.SetCell("main", "Sheet Data", "0", "lastUpdate", date);
    sheets.SetCell("main", "Sheet Data", "0", "version", version);
    sheets.SetCell("main", "Sheet Data", "0", "changeLog", changeLog);
}
