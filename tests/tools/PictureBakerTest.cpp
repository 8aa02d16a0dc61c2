/*
 * Runs the picture baker as a separate program on a temporary folder that holds one SVG file, then
 * judges it by its exit status, its error output and the atlas index it writes.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/assets/AssetFiles.h"
#include "platform/render/AtlasIndex.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class PictureBaker : public testing::Test {
protected:
    /// What the baker complains of; empty when it succeeds.
    std::string Bake(const std::string& shapes) {
        Files::Write(folder / "my art.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 50">)" + shapes + "</svg>");
        const std::string command = fmt::format("'{0}/wildmarch-bake-pictures' atlas '{1}/out' '{1}' 2> '{1}/errors'",
                                                AssetFiles::ProgramFolder().string(), folder.Path().string());
        // The prefix keeps the answer from being empty when the program fails without a word, as
        // empty means success.
        return std::system(command.c_str()) == 0 ? "" : "failed: " + Files::Read(folder / "errors");
    }

    TempFolder folder;
};

TEST_F(PictureBaker, NamesTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<g id=\"a\">", "line 2"},
        {R"(<g id="a"/>)", R"("a": it draws nothing)"},
        {R"(<g id="a"/><g id="a"/>)", "used twice"},
        {R"svg(<rect width="5" height="5" fill="url(#gold)"/>)svg", R"(nothing has the id "gold")"},
        {R"(<g id="a" data-pivot="1"><rect width="5" height="5"/></g>)", "data-pivot"},
        {R"(<g id="a" data-slice="3 0 3 0"><rect width="5" height="5"/></g>)", "data-slice"},
        {R"(<g id="a"><rect width="3000" height="5"/></g>)", "data-scale"},
    };
    for (const auto& [shapes, fault] : cases)
        EXPECT_THAT(Bake(shapes), AllOf(HasSubstr("my art.svg"), HasSubstr(fault)));
}

TEST_F(PictureBaker, GoesOnToAnotherPageWhenOneIsFull) {
    ASSERT_EQ(Bake(R"(<g id="a"><rect width="600" height="600"/></g><g id="b"><use href="#a"/></g>)"), "");
    // The index is read only after the bake is known to have succeeded. Sprite b draws a again, so
    // both have the same size, and a sprite's name joins the file's name without its extension to
    // the shape's id.
    const AtlasIndex index = AtlasIndex::Read(folder / "out" / AtlasIndex::fileName);
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_NE(index.entries[0].page, index.entries[1].page);
    EXPECT_EQ(index.entries[1].name, "my art/b");
}

}  // namespace
