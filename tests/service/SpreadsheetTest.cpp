/*
 * Writes small CSV files to a temporary folder and checks how Spreadsheet packs them, or which
 * message it throws on a mistake.
 */
#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "service/sheets/Csv.h"
#include "service/sheets/Spreadsheet.h"
#include "support/TempFolder.h"

TEST(Spreadsheet, PacksFilesAndFoldersOfFiles) {
    const TempFolder folder;
    Files::Write(folder / "Items.csv", "\xEF\xBB\xBF# note\r\nid,text\r\n\r\na,\"one, \"\"two\"\"\n# three\"\r\nb,\nc");
    Files::Write(folder / "Texts/2.csv", "id,other\nlate,5\" nail\n");
    // Written last, yet its column comes first below: the order of writing must not matter.
    Files::Write(folder / "Texts/1.csv", "id,early\n");
    const Spreadsheet sheets(folder.Path());
    // The row "b," has an empty cell and keeps its text as ""; "c" has no such cell and lacks the
    // key.
    EXPECT_EQ(sheets.PackAll().Dump(), R"({"Items":[{"id":"a","text":"one, \"two\"\n# three"},{"id":"b","text":""},)"
                                       R"({"id":"c"}],"Texts":[{"id":"late","other":"5\" nail"}]})");
    EXPECT_EQ(sheets.Rows("Items")[1].line, 6);
    EXPECT_EQ(sheets.Pack("Texts", Spreadsheet::Dimension::Columns).Dump(),
              R"([{"id":"early"},{"id":"other","late":"5\" nail"}])");
}

TEST(Spreadsheet, MistakesNameTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"id,text\na,\"x\ny\"\nb,1,2\n", "Bad.csv:4: 3 cells for 2 columns"},
        {"id\n\n\"open\nb\n", "Bad.csv:3: a quote is never closed"},
        {"id\n\"a\"b\n", "Bad.csv:2: text follows"},
        {"id,id\n", "Bad.csv:1: two columns"},
        {"", "Bad.csv:1: no line"}};
    const TempFolder folder;
    for (const auto& [text, message] : cases) {
        Files::Write(folder / "Bad.csv", text);
        EXPECT_THAT([&] { Spreadsheet(folder.Path()).PackAll(); },
                    testing::ThrowsMessage<SheetError>(testing::HasSubstr(message)));
    }
}
