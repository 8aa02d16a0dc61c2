#include <fstream>
#include <regex>
#include <sstream>

#include "app/language/LanguageData.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/Text.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageData.h"
#include "story/ConversationParser.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

/// A string literal that the game's code hands to a call that looks it up, with the file that it stands in.
struct Named {
    std::string id;
    std::string file;
};

/// A source file as the compiler reads its literals: without comments, adjacent literals joined, "\\n" a new line.
std::string ReadCode(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    static const std::regex comment(R"((^|\s)//[^\n]*)");
    static const std::regex adjacent(R"("\s+")");
    std::string source = std::regex_replace(text.str(), comment, "$1");
    source = std::regex_replace(source, adjacent, "");
    return Text::Replace(source, "\\n", "\n");
}

/// The literals of the game's sources that `pattern` catches, each in the last of its groups that matched. A literal
/// that the code lengthens with "+" names no whole id, and is left out.
std::vector<Named> NamedInCode(const std::regex& pattern) {
    const std::filesystem::path code = std::filesystem::canonical(AssetFiles::SourceFolder()).parent_path() / "src";
    static const std::regex lengthened(R"(^\s*\+)");
    std::vector<Named> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string source = ReadCode(entry.path());
        for (std::sregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match) {
            if (std::regex_search(match->suffix().str().substr(0, 8), lengthened)) continue;
            size_t group = match->size() - 1;
            while (group > 0 && !(*match)[group].matched) --group;
            named.push_back({(*match)[group].str(), std::filesystem::relative(entry.path(), code).string()});
        }
    }
    return named;
}

bool HasWords(const std::string& text) {
    static const std::regex word("[A-Za-z]{2}");
    return std::regex_search(text, word);
}

}  // namespace

TEST_F(Content, EveryTextThatTheCodeNamesHasARow) {
    const auto has = [](const std::string& id) { return SHVAsset::Large().GetFromSheet<LanguageData>(id) != nullptr; };
    // GetText looks up exactly its id; the others, and the pop-ups, the text as written or in lower case.
    const std::vector<Named> exact = NamedInCode(std::regex(R"(GetText\(\s*"([^"]+)\")"));
    ASSERT_GE(exact.size(), 5u);
    for (const auto& [id, file] : exact) EXPECT_TRUE(has(id)) << file << " asks for the text \"" << id << '"';
    const std::vector<Named> written = NamedInCode(std::regex(
        R"((Translate|Format|PopUp::Message|PopUp::Confirmation)\(\s*"([^"]+)\"|ShowGetItems\([^;]*?\},\s*"([^"]+)\")"));
    ASSERT_GT(written.size(), 50u);
    for (const auto& [text, file] : written) {
        if (text.empty() || !HasWords(text)) continue;
        EXPECT_TRUE(has(text) || has(Text::ToLower(text))) << file << " shows \"" << text << "\" untranslated";
    }
}

TEST_F(Content, EveryItemStageAndConversationThatTheCodeNamesExists) {
    const std::vector<Named> items =
        NamedInCode(std::regex(R"((ItemQty|AddItem|GetItemQty|IsItemOwned|GetItem)\(\s*"([^"]+)\"|)"
                               R"(constexpr const char\* \w*(Item|ItemId|Coin|Ticket) = "([^"]+)\")"));
    ASSERT_GT(items.size(), 10u);
    for (const auto& [id, file] : items)
        EXPECT_TRUE(Inventory::AllItems().Contains(id)) << file << " names the item \"" << id << '"';

    const std::vector<Named> stages =
        NamedInCode(std::regex(R"((IsStageCleared|LoadStageData|ClearStage)\(\s*"([^"]+)\")"));
    for (const auto& [id, file] : stages) EXPECT_TRUE(HasRow<StageData>(id)) << file;

    ConversationParser::Parse();
    const auto& conversations = *ConversationParser::allConversations;
    const std::vector<Named> played = NamedInCode(std::regex(R"((PlayConversation|FindConversation)\(\s*"([^"]+)\")"));
    ASSERT_FALSE(played.empty());
    for (const auto& [name, file] : played)
        EXPECT_TRUE(conversations.Contains(name)) << file << " plays the conversation \"" << name << '"';
}
