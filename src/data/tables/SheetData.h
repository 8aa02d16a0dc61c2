#pragma once

#include <string>

#include "platform/core/types/Type.h"

/// The one row of "Sheet Data", which says of each set of tables how new it is.
struct SheetData {
    static constexpr const char* sheetName = "Sheet Data";
    static void Describe(Type<SheetData>& type);

    /// The newest version of the game.
    std::string version;
    /// The date of the tables' last change, month first.
    std::string lastUpdate;
    std::string changeLog;
    bool force = false;
    /// The address whose "date" header gives the server time.
    std::string timeUrl;
    /// The version of the large tables.
    std::string versionBigData;
};
