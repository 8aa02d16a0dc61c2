#include "app/language/LanguageController.h"
#include "app/language/LanguageType.h"
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationData.h"
#include "story/ConversationParser.h"
#include "story/dialogue/ChoiceSystem.h"
#include "story/dialogue/DialogueSystem.h"
#include "support/Game.h"

namespace {

using Path = std::vector<int>;

/// Plays a conversation to its end by taps, taking at the n-th choice the button that `path` names (the first when
/// it names none). Gives the number of buttons at each choice met. The first way through leaves a picture of its second
/// line in `shots`, when given; with `readEveryLine`, each line must fit its box once it is typed.
std::vector<int> PlayThrough(Game& game, const std::string& name, const Path& path,
                             const std::optional<std::string>& shots = "conversations", bool readEveryLine = false) {
    DialogueSystem::PlayConversation(name, true);
    game.RunUntil(name, [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); });
    std::vector<int> offered;
    int read = -1;
    for (int taps = 0; Scenes::ActiveName() == "Dialogue"; ++taps) {
        if (taps > 400) throw std::runtime_error(name + " does not end");
        game.Run(0.4);
        const Ref<DialogueSystem> player = World::FindComponent<DialogueSystem>();
        if (player && !UIFunctions::IsLoading() && !player->IsTyping() && player->DialogueIndex() != read) {
            read = player->DialogueIndex();
            if (readEveryLine) {
                SCOPED_TRACE(fmt::format("{}, line {}", name, read + 1));
                game.ExpectTidyText();
            }
            // The second line, typed: one picture of each conversation to look at.
            const int pictured = std::min<int>(1, static_cast<int>(player->Playing()->dialogues.size()) - 1);
            if (read == pictured && path.empty() && shots) game.Screenshot(*shots + "/" + name);
        }
        const Ref<ChoiceSystem> choices = World::FindComponent<ChoiceSystem>(Inactive::include);
        if (choices && choices->IsShowing()) {
            const auto buttons = choices->Self().GetComponentsInChildren<Button>();
            const size_t at = offered.size();
            offered.push_back(static_cast<int>(buttons.size()));
            game.Tap(buttons.at(at < path.size() ? path[at] : 0));
        } else if (game.CanTap("Items Earned/Body/OK")) {
            // A first completion that pays, before the next conversation.
            game.Tap("Items Earned/Body/OK");
        } else if (game.CanTap("Confirmation/Frame/Body/Answers/No")) {
            // A script that offers to skip itself is played on.
            game.Tap("Confirmation/Frame/Body/Answers/No");
        } else if (game.CanTap("Dialogue/Next")) {
            game.Tap("Dialogue/Next");
        }
    }
    game.RunUntil("the end of " + name, [] { return !UIFunctions::IsLoading(); });
    game.Run(0.5);
    if (game.CanTap("Items Earned/Body/OK")) game.Tap("Items Earned/Body/OK");
    return offered;
}

/// The next way through, choice by choice, or none after the last.
std::optional<Path> NextPath(Path path, const std::vector<int>& offered) {
    path.resize(offered.size());
    for (int at = static_cast<int>(offered.size()) - 1; at >= 0; --at) {
        if (path[at] + 1 < offered[at]) {
            ++path[at];
            path.resize(at + 1);
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace

using Conversations = HubTest;

/// The sheet that the game reads, and the one of scenes still being written.
const std::array scriptSheets{"Conversation Data", "Conversation Draft"};

TEST_F(Conversations, EveryRowNamesActorsAndExpressionsThatExist) {
    std::vector<std::shared_ptr<ConversationData>> rows;
    for (const char* sheet : scriptSheets)
        std::ranges::copy(SHVAsset::Large().GetSheet<ConversationData>(sheet), std::back_inserter(rows));
    for (const auto& row : rows) {
        const std::string where = row->conversationId + " " + row->Message();
        for (size_t k = 0; k < row->actors.size(); ++k) {
            const std::string name = Text::ToLower(Text::Trim(row->actors[k]));
            if (name.empty()) continue;
            const Ref<Actor> actor = ConversationParser::allActors.ValueOr(name);
            ASSERT_TRUE(actor) << name << " in " << where;
            const std::string expression =
                k < row->expressions.size() ? Text::ToLower(Text::Replace(row->expressions[k], " ", "")) : "";
            EXPECT_TRUE(expression.empty() || actor->expressions.Contains(expression)) << expression << " in " << where;
        }
        EXPECT_TRUE(row->expressions.size() <= row->actors.size()) << where;
    }
}

TEST_F(Conversations, EveryConversationPlaysToItsEndThroughEveryChoice) {
    // Every function, picture and sound that a line names is run; any error it logs fails the test.
    DataStorage::currentData->prologueDone = true;
    std::vector<std::string> names;
    int ways = 0;
    for (const char* sheet : scriptSheets) {
        ConversationParser::ChangeSheet(sheet);
        ConversationParser::isParsed = false;
        ConversationParser::Parse();
        const size_t before = names.size();
        for (const auto& [name, conversation] : *ConversationParser::allConversations) {
            if (!Lists::Contains(names, name)) names.push_back(name);
        }
        ASSERT_GT(names.size(), before) << sheet << " has conversations of its own";
        for (size_t at = before; at < names.size(); ++at) {
            for (std::optional<Path> path = Path{}; path; ++ways) {
                const std::vector<int> offered = PlayThrough(game, names[at], *path);
                EXPECT_EQ(LoadingScreen::PendingLoads(), 0) << names[at];
                path = NextPath(*path, offered);
            }
        }
    }
    EXPECT_GT(ways, static_cast<int>(names.size())) << "some conversation offers a choice";
}

TEST_F(Conversations, EveryLineOfTheStoryFitsItsBoxInEveryLanguage) {
    DataStorage::currentData->prologueDone = true;
    for (const LanguageType language : {LanguageType::EN, LanguageType::ID, LanguageType::PT, LanguageType::ES,
                                        LanguageType::CN, LanguageType::JP, LanguageType::KR}) {
        LanguageController::SetLanguage(language);
        ConversationParser::Parse();
        // Pictures to look at in the longest language and in one that wraps anywhere.
        const std::optional<std::string> shots =
            language == LanguageType::ES || language == LanguageType::JP
                ? std::optional<std::string>(fmt::format("conversations {}", EnumName(language)))
                : std::nullopt;
        std::vector<std::string> names;
        for (const auto& [name, conversation] : *ConversationParser::allConversations) names.push_back(name);
        for (const std::string& name : names) {
            SCOPED_TRACE(EnumName(language));
            for (std::optional<Path> path = Path{}; path;)
                path = NextPath(*path, PlayThrough(game, name, *path, shots, true));
        }
    }
}
