/*
 * Checks the tables as a whole: their records against the source files, their versions against the
 * game and each other, and the formulas over the full range of levels. The first two tests go
 * through every SheetSet, so a new set is covered as soon as the enum names it.
 */
#include <climits>

#include "data/tables/FormulaData.h"
#include "data/tables/SheetData.h"
#include "platform/assets/AssetFiles.h"
#include "platform/services/AppSettings.h"
#include "service/sheets/Spreadsheet.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

TEST_F(Content, EverySheetHasARecordAndEveryRowConverts) {
    for (const SheetSet set : EnumValues<SheetSet>()) {
        EXPECT_TRUE(AssetOf(set).Init(nullptr));
        std::vector<std::string> described;
        for (const SHVSheetDesc& sheet : AssetOf(set).Sheets()) {
            described.push_back(sheet.sheetName);
            // Made anew for each sheet, so two sheets may share an id but two rows of one sheet
            // may not.
            std::set<std::string> ids;
            ForEachAuthoredRow(set, sheet, [&](const void*, const std::string& id) {
                EXPECT_TRUE(ids.insert(id).second) << "an earlier row has the id " << id;
            });
        }
        const Spreadsheet files(AssetFiles::SourceFolder() / "sheets" / EnumName(set));
        // Compares both ways, in any order: a file without a record fails, and so does a record
        // without a file.
        EXPECT_THAT(files.SheetNames(), testing::UnorderedElementsAreArray(described));
    }
}

TEST_F(Content, TheTablesAskForNoUpdateOfTheGameOrOfEachOther) {
    // The large set's first header row gives the version that the headers of all sets must repeat.
    const std::string largeVersion = SHVAsset::Large().GetFromSheet<SheetData>(0)->versionBigData;
    EXPECT_NE(largeVersion, "");
    for (const SheetSet set : EnumValues<SheetSet>()) {
        const auto check = [&](const SheetData& header) {
            EXPECT_EQ(header.version, AppSettings::Version());
            EXPECT_EQ(header.versionBigData, largeVersion);
            EXPECT_TRUE(DateTime::Parse(header.lastUpdate));
        };
        ForEachRow<SheetData>(check, set);
    }
}

TEST_F(Content, FormulasStayUsableToTheHighestLevel) {
    // At least 1 and below INT_MAX, so that a result still fits an int.
    const auto isUsable = testing::AllOf(testing::Ge(1), testing::Lt(INT_MAX));
    // A formula that does not name lv would give the same value at every level.
    ForEachRow<FormulaData>([](const FormulaData& row) { EXPECT_TRUE(Expression(row.formula).Names("lv")); });
    for (int level = 1; level <= 1000; ++level) {
        const auto lv = static_cast<float>(level);
        for (const char* id : {"expCharacter", "hpCharacter", "expCard"}) {
            ASSERT_THAT(FormulaData::GetFormulaValue(id, lv), isUsable) << id << " at " << level;
        }
        for (const char* id : {"priceWeapon", "ammoWeapon", "delayWeapon", "damageWeapon"}) {
            // These formulas take a base value besides the level; 1000 stands in for a weapon's
            // own.
            ASSERT_THAT(FormulaData::GetFormulaValue(id, lv, 1000), isUsable) << id << " at " << level;
        }
        // A base of 0 means endless ammunition and no charging.
        for (const char* id : {"ammoWeapon", "delayWeapon"})
            ASSERT_EQ(FormulaData::GetFormulaValue(id, lv, 0), 0) << id;
    }
}
