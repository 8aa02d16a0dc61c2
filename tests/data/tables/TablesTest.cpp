/*
 * Follows table data from single cells to whole rows, then to tables pulled from a service, cached
 * on disk and used by formulas. The small Beast and Calendar types stand in for real tables, and
 * AssetWith builds an asset around a text made by TablesOf. The "lastUpdate" in the sheet data
 * decides whether carried or cached tables win. Where bad data is passed over, the captured log is
 * checked too, so that nothing is dropped unnoticed.
 */
#include <future>

#include "data/tables/CachedFormula.h"
#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SHVSerializerDefaultLit.h"
#include "data/tables/SheetData.h"
#include "platform/storage/DataFolder.h"
#include "support/Game.h"
#include "support/LogCapture.h"
#include "support/ServiceFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

enum class Size { small, veryLarge };

// Describe ties column names to members. A column the row lacks leaves the default, so an hp of 10
// in a result means that no such column was read; an empty cell gives 0 instead.
struct Beast {
    static void Describe(Type<Beast>& type) {
        type.Field("id", &Beast::id);
        type.Field("hp", &Beast::hp);
        // A second column name for the same member; a row that has both keeps the value of "hp".
        type.Field("health", &Beast::hp).Alias();
        type.Field("size", &Beast::size);
        type.Field("waves", &Beast::waves);
    }

    std::string id;
    int hp = 10;
    Size size = Size::small;
    std::vector<int> waves;
};

// Its one map gathers the columns that have no member of their own, in the order of the row.
struct Calendar {
    static void Describe(Type<Calendar>& type) { type.Field("values", &Calendar::values); }

    OrderedMap<std::string, std::string> values;
};

// Doubled braces are literal ones for fmt. The caller starts "more" with a comma, since it is put
// straight after the list of beasts.
std::string TablesOf(std::string_view lastUpdate, std::string_view beasts, std::string_view more = "") {
    return fmt::format(R"({{"Sheet Data": [{{"lastUpdate": "{}"}}], "Beasts": [{}] {}}})", lastUpdate, beasts, more);
}

// The text comes from a function rather than a string, so that a test can hold back the worker
// that asks for it.
SHVAsset AssetWith(std::function<std::string()> stored) {
    return SHVAsset("local://sheets", "zoo",
                    {{"Sheet Data", &TypeOf<SheetData>}, {"Beasts", &TypeOf<Beast>}, {"Days", &TypeOf<Calendar>}},
                    std::move(stored));
}

SHVAsset AssetWith(const std::string& stored) {
    return AssetWith([stored] { return stored; });
}

// The row must exist, because the pointer is followed without a check.
int BearHealth(SHVAsset& asset) {
    return asset.GetFromSheet<Beast>("bear")->hp;
}

}  // namespace

TEST(Cells, ConvertByTheTypeOfTheirField) {
    const SHVConverterAOT converter;
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Blanks around a number and
    // exponents are accepted, and a cell that is no number gives 0.
    const std::pair<const char*, int> ints[] = {{"2.5", 2},      {"3.5", 4}, {"-2.5", -2},
                                                {" 1e3 ", 1000}, {"abc", 0}, {"", 0}};
    for (const auto& [cell, value] : ints) EXPECT_EQ(converter.Convert<int>(cell), value) << cell;
    EXPECT_TRUE(converter.Convert<bool>("TRUE"));
    EXPECT_FALSE(converter.Convert<bool>("yes"));
    EXPECT_EQ(converter.Convert<Size>("VERYLARGE"), Size::veryLarge);
    EXPECT_EQ(converter.Convert<std::optional<std::string>>(""), std::nullopt);
    EXPECT_THAT(converter.Convert<std::vector<float>>("1, 2.5"), ElementsAre(1, 2.5));
    // Texts keep their blanks and empty parts, while the list of numbers above tolerates the blank
    // after its comma.
    EXPECT_THAT(converter.Convert<std::vector<std::string>>("a,, b"), ElementsAre("a", "", " b"));
    // An array of fixed size reads an empty part as 0. A vector of numbers does not: the "gap" row
    // with "1,,2" is refused further down.
    EXPECT_THAT((converter.Convert<std::array<int, 3>>("1,,3")), ElementsAre(1, 0, 3));
    EXPECT_EQ(converter.Convert<DateTime>("5/31/2024"), DateTime(2024, 5, 31));
    LogCapture log;
    // Dates are month first, so 31 cannot be a month; the cell gives the smallest date and a
    // message.
    EXPECT_EQ(converter.Convert<DateTime>("31/5/2024"), DateTime::Min());
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("value is :31/5/2024")));
}

TEST(Cells, StrictReadingRefusesWhatTheGameWouldPassOver) {
    const SHVSerializerDefaultLit strict{SHVConverterAOT(SHVConverterAOT::Mode::strict)};
    // The three slips are a letter O in place of a zero, a column name in the wrong case and a
    // wrong separator.
    for (const char* row : {R"({"hp": "1O"})", R"({"HP": "1"})", R"({"waves": "1;2"})"}) {
        std::string id;
        EXPECT_THROW(strict.Process(Json::Parse(row), TypeOf<Beast>(), id), std::logic_error) << row;
    }
}

TEST(Rows, AreMappedInOrderAndBadOnesLeftOut) {
    // Of seven rows four remain. The second wolf repeats an id, "odd" has an unknown size and
    // "gap" a broken list, and each leaves a message. An unknown column or sheet is passed over
    // silently.
    SHVAsset asset = AssetWith(TablesOf("5/1/2024", R"(
        {"id": "wolf", "hp": "3", "health": "4", "colour": "grey"}, {"id": "bear", "hp": ""}, {"id": "wolf", "hp": "9"},
        {"id": "odd", "size": "huge"}, {"id": "gap", "waves": "1,,2"}, {"HP": "1"}, {"id": "boar", "health": "7"})",
                                        R"(, "Unknown": 1, "Days": [{"2": "b", "ID": "m1", "1": "a"}])"));
    LogCapture log;
    std::vector<int> healths;
    for (const auto& beast : asset.GetSheet<Beast>()) healths.push_back(beast->hp);
    // These are wolf, bear, the row without an id and boar. "HP" does not match "hp", so the third
    // keeps its default of 10.
    EXPECT_THAT(healths, ElementsAre(3, 0, 10, 7));
    EXPECT_THAT(log.messages,
                ElementsAre(StartsWith("Key: wolf\nError:"), StartsWith("Key: odd"), StartsWith("Key: gap")));
    // A row without an id goes by its place in the source, counted from 0 with the dropped rows
    // included: "5" there is index 2 among the rows kept.
    EXPECT_EQ(asset.GetFromSheet<Beast>("5"), asset.GetFromSheet<Beast>(2));
    EXPECT_TRUE(
        (asset.GetFromSheet<Calendar>("m1")->values == OrderedMap<std::string, std::string>{{"2", "b"}, {"1", "a"}}));

    log.messages.clear();
    // An index on either side of the range gives null and leaves no message.
    for (const int index : {-1, 4}) EXPECT_FALSE(asset.GetFromSheet<Beast>(index));
    EXPECT_FALSE(asset.GetFromSheet<Beast>("wolf", "Gone"));
    EXPECT_THAT(asset.GetSheet<Beast>("Gone"), testing::IsEmpty());
    EXPECT_THAT(log.messages, ElementsAre("[SHVAsset] GetSheet : Cannot to find 'Gone' in cached data ..."));
    // The sheet exists but holds rows of another type, which is an error of the caller and not
    // missing data.
    EXPECT_THROW(asset.GetSheet<Beast>("Days"), std::logic_error);
}

TEST(Rows, AReadWaitsForTheWorkerThatParsesThem) {
    std::promise<void> mayFinish;
    SHVAsset asset = AssetWith([&] {
        // The worker is held here until the promise is set, so the check that the asset is not
        // ready does not depend on timing.
        mayFinish.get_future().wait();
        return TablesOf("5/1/2024", R"({"id": "bear", "hp": "1"})");
    });
    asset.InitInBackground(nullptr);
    EXPECT_FALSE(asset.IsReady());
    // The future has to be kept: if it were dropped, its destructor would wait for the thread, and
    // the tables would be released before the read below begins.
    const auto later = std::async(std::launch::async, [&] { usleep(20'000), mayFinish.set_value(); });
    EXPECT_EQ(BearHealth(asset), 1);
}

// The asset starts with tables of 5/1 where the bear has 1 hp; the service offers those of 5/2
// with 2 hp. The bear's health thus tells which tables are in use.
class Pulls : public ServiceFixture {
protected:
    Pulls() {
        DataFolder::Use(folder / "data");
        Files::Write(folder / "sheets/zoo/Sheet Data.csv", "lastUpdate\n5/2/2024\n");
        Files::Write(folder / "sheets/zoo/Beasts.csv", "id,hp\nbear,2\n");
    }

    static SHVAsset Stored(std::string_view lastUpdate) {
        return AssetWith(TablesOf(lastUpdate, R"({"id": "bear", "hp": "1"})"));
    }

    std::optional<bool> Pull() {
        // Stays empty if the callback is never called, so a pull without an answer matches neither
        // true nor false.
        std::optional<bool> outcome;
        asset.Init(hub);
        asset.PullData([&](bool success) { outcome = success; });
        Exchange();
        return outcome;
    }

    Object hub;
    SHVAsset asset = Stored("5/1/2024");
    LogCapture log;
};

TEST_F(Pulls, ReplaceTheTablesAndAreCachedForALaterStart) {
    // A row held from before the pull stays alive and unchanged, since new tables bring new rows
    // instead of overwriting the old.
    const std::shared_ptr<Beast> kept = asset.GetFromSheet<Beast>("bear");
    EXPECT_EQ(Pull(), true);
    EXPECT_EQ(BearHealth(asset), 2);
    EXPECT_EQ(kept->hp, 1);

    // A cache that does not exist yet is no error: the load returns false and, as the end of the
    // test shows, logs nothing.
    EXPECT_FALSE(asset.LoadCache("cache"));
    asset.SaveCache("cache");
    // The cache of 5/2 wins over carried tables only if it is newer; on the same day the carried
    // ones stay. 10/1 would sort before 5/2 as text, so it proves that dates are compared.
    for (const auto& [carried, health] : {std::pair("5/1/2024", 2), {"5/2/2024", 1}, {"10/1/2024", 1}}) {
        SHVAsset next = Stored(carried);
        next.LoadCache("cache");
        EXPECT_EQ(BearHealth(next), health) << carried;
    }
    EXPECT_THAT(log.messages, testing::IsEmpty());
}

TEST_F(Pulls, FailAndKeepTheTablesOnAnyBadAnswer) {
    for (const auto fault : {Service::Fault::down, Service::Fault::fail, Service::Fault::rubbish}) {
        service.SetFault(fault);
        EXPECT_EQ(Pull(), false);
    }
    service.SetFault(Service::Fault::none);
    service.Sheets().SetRows("zoo", "Sheet Data", Json::Array());
    EXPECT_EQ(Pull(), false);
    for (const char* answer : {"", "{}", "[]", R"({"error": "quota"})", R"({"Sheet Data": {}})"}) {
        EXPECT_FALSE(asset.DeserializeData(answer)) << answer;
    }
    // One message for each failure: three faults, the empty sheet data and five unusable answers.
    EXPECT_EQ(log.messages.size(), 9);
    EXPECT_EQ(BearHealth(asset), 1);
}

TEST_F(Pulls, ADamagedCacheIsReportedAndIgnored) {
    const std::string later = TablesOf("6/1/2024", R"({"id": "bear", "hp": "2"})");
    // The files are a text cut off in the middle, one without any sheet and one whose date cannot
    // be read.
    for (const std::string& file : {later.substr(0, 60), std::string("{}"), TablesOf("some day", "")}) {
        DataFolder::Write("cache.dat", file);
        EXPECT_FALSE(asset.LoadCache("cache"));
    }
    EXPECT_THAT(log.messages, testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("cache.dat"))));
    EXPECT_EQ(BearHealth(asset), 1);
}

TEST_F(Pulls, AskForARenamedSheetAndWaitInPlaceWithoutAParent) {
    Files::Write(folder / "sheets/zoo/Draft.csv", "id,hp\nbear,3\n");
    asset.SheetOf<Beast>().sheetName = "Draft";
    // Init was not called, so there is no parent to run the pull on; PullData returns only when
    // the tables are in, and the next line can read them.
    asset.PullData({});
    EXPECT_EQ(BearHealth(asset), 3);
}

using Formulas = BareGameTest;

TEST_F(Formulas, AreReadFromTheTablesInUse) {
    SheetStore& sheets = game.GetService().Sheets();
    for (const auto& [id, formula] : {std::pair("level", "lv * 100"), {"both", "bv * (1 + lv / 10)"}, {"flat", "7"}}) {
        sheets.AddRow("main", "Formula Data", Json::Object({{"id", id}, {"formula", formula}}));
    }
    // The rows are in the service but not pulled yet, so the formula is still unknown.
    EXPECT_THROW(FormulaData::GetFormulaValue("level", 3), ExpressionError);
    SHVAsset::Main().PullData({});

    EXPECT_EQ(FormulaData::GetFormulaValue("level", 3), 300);
    // 2 * (1 + 5 / 10) is 3, which needs a division with fractions; whole numbers would give 2.
    EXPECT_EQ(FormulaData::GetFormulaValue("both", 5, 2), 3);
    EXPECT_EQ(FormulaData::GetFormulaValue("both", 5, 0), 0);
    EXPECT_EQ(FormulaData::GetCustomFormulaValue("level", {{"lv", 2}, {"foo", 9}}), 200);
    // A base value that the formula does not use is refused, as is a level for the constant
    // "flat". The custom call above accepts the unused "foo".
    EXPECT_THROW(FormulaData::GetFormulaValue("level", 3, 1), ExpressionError);
    EXPECT_THROW(FormulaData::GetFormulaValue("flat", 3), ExpressionError);
}

TEST_F(Formulas, ThatAreCachedFollowTheirInputsAndNewTables) {
    SheetStore& sheets = game.GetService().Sheets();
    sheets.AddRow("main", "Formula Data", Json::Object({{"id", "pace"}, {"formula", "bv * lv"}}));
    SHVAsset::Main().PullData({});
    CachedFormula pace("pace");
    // Each call changes one input, so a value kept wrongly from the call before would show.
    EXPECT_EQ(pace.Value(2, 3), 6);
    EXPECT_EQ(pace.Value(4, 3), 12);
    EXPECT_EQ(pace.Value(4, 5), 20);

    sheets.SetRows("main", "Formula Data", Json::Array({Json::Object({{"id", "pace"}, {"formula", "bv + lv"}})}));
    SHVAsset::Main().PullData({});
    // The inputs are those of the last call, so only the new tables can turn 20 into 9.
    EXPECT_EQ(pace.Value(4, 5), 9) << "the pulled formula replaces the kept value";
    EXPECT_THROW(CachedFormula("gone").Value(1, 0), ExpressionError);
}
