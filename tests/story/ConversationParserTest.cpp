/*
 * Feeds sheet rows to the conversation parser and checks the conversations and lines that it
 * builds. The parser keeps its result and its isParsed flag in static members, so the order
 * matters: put the rows and the language in place, get the flag cleared, call Parse, then look a
 * conversation up. Several tests parse twice, to show that existing line objects are refilled
 * rather than replaced and that a repeated call without a reason reads nothing new.
 */
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "service/Service.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationData.h"
#include "story/ConversationParser.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Only the listed columns exist in the row. Others are absent rather than empty, which is how a
// line without an "actors" cell ends up with no actors list.
Json Row(std::initializer_list<std::pair<const char*, const char*>> cells) {
    Json row = Json::Object();
    for (const auto& [column, text] : cells) row.Set(column, text);
    return row;
}

}  // namespace

/// The parser on the game's actors, with a sheet of the test's own.
class ConversationSheet : public BareGameTest {
protected:
    // The tests parse straight after this, so the pulled rows must be in place when PullData
    // returns; no callback is awaited. Without clearing isParsed, the next Parse would keep the
    // earlier result.
    void Serve(const std::string& sheet, std::vector<Json> rows) {
        game.GetService().Sheets().SetRows("large", sheet, Json::Array(std::move(rows)));
        SHVAsset::Large().PullData({});
        ConversationParser::isParsed = false;
    }

    static const Conversation& Named(const std::string& name) {
        return *ConversationParser::allConversations->At(name);
    }

    static std::vector<std::string> Messages(const std::string& name) {
        std::vector<std::string> messages;
        for (const auto& line : Named(name).dialogues) messages.push_back(line->message);
        return messages;
    }
};

TEST_F(ConversationSheet, MakesLinesOfRowsAndNamesThoseWhoHaveNoActor) {
    game.errors.Expect("a line comes before the first conversationId");
    Serve("Conversation Data",
          {Row({{"talkingActor", "Zod"}, {"messageEN", "Too early."}}),
           Row({{"conversationId", "Picnic"},
                {"talkingActor", " Zod "},
                {"messageEN", "Hello."},
                {"actors", "Vovev,,zod"},
                {"expressions", "Happy ,,"}}),
           Row({{"talkingActor", "Old Man"},
                {"messageEN", "Five coins."},
                {"functionName", "ShakeScreen[1]"},
                {"functionDelay", "0.5"}}),
           Row({{"talkingActor", "."}, {"messageEN", "(a rustle)"}, {"messageJP", "（がさがさ）"}}),
           Row({{"functionName", "ChangeCG[picnic]"}})});
    LanguageController::SetLanguage(LanguageType::JP);
    ConversationParser::Parse();

    const Conversation& picnic = Named("Picnic");
    // Five rows give three lines: the first has no conversation to join, and the last holds
    // nothing but a function.
    ASSERT_EQ(picnic.dialogues.size(), 3);
    const Dialogue& hello = *picnic.dialogues[0];
    EXPECT_EQ(hello.talkingActor, ConversationParser::allActors.At("zod"));
    EXPECT_THAT(hello.functionName, IsEmpty());
    ASSERT_TRUE(hello.actors);
    // Empty places count: "Vovev,,zod" gives three entries with nobody in the middle. Expressions
    // pair with them by position, trimmed and in lower case, so "Happy ," gives "happy" to the
    // first and the last gets an empty text.
    ASSERT_EQ(hello.actors->size(), 3);
    EXPECT_EQ((*hello.actors)[0].actor->Name(), "Vovev");
    EXPECT_EQ((*hello.actors)[0].expression, "happy");
    EXPECT_FALSE((*hello.actors)[1].actor);
    EXPECT_EQ((*hello.actors)[2].actor->Name(), "Zod");
    EXPECT_EQ((*hello.actors)[2].expression, "");
    // With Japanese set, the flag is true on this line, whose row has only messageEN, and false on
    // the rustle, whose row has messageJP.
    EXPECT_TRUE(hello.isTranslated);
    // Vovev and Zod, each counted once although Zod both speaks and stands in the picture. The Old
    // Man has no actor and adds nothing.
    EXPECT_EQ(picnic.actors.size(), 2);

    const Dialogue& coins = *picnic.dialogues[1];
    EXPECT_EQ(coins.talkingActor->Name(), "Empty");
    // A speaker without an actor is named by a ChangeName put before the row's own functions. It
    // brings its own delay of 0, so the 0.5 still belongs to ShakeScreen.
    EXPECT_THAT(coins.functionName, ElementsAre("ChangeName[old man]", "ShakeScreen[1]"));
    EXPECT_THAT(coins.functionDelay, ElementsAre(0, 0.5));
    EXPECT_FALSE(coins.actors);

    const Dialogue& rustle = *picnic.dialogues[2];
    EXPECT_EQ(rustle.message, "（がさがさ）");
    EXPECT_FALSE(rustle.isTranslated);
    // A speaker of "." turns into a name of one space, which leaves the name plate blank.
    EXPECT_THAT(rustle.functionName, ElementsAre("ChangeName[ ]"));
    EXPECT_FALSE(picnic.cacheFunctions);

    LanguageController::SetLanguage(LanguageType::EN);
    ConversationParser::isParsed = false;
    ConversationParser::Parse();
    // The references taken before the second parse now read the English text, because the same
    // line objects were refilled. The function list must be rebuilt as well; appending would leave
    // ChangeName in it twice.
    EXPECT_EQ(rustle.message, "(a rustle)");
    EXPECT_THAT(coins.functionName, ElementsAre("ChangeName[old man]", "ShakeScreen[1]"));
}

TEST_F(ConversationSheet, ALaterGroupOverwritesAnEarlierOneAndEmptyOnesGo) {
    Serve("Conversation Data",
          {Row({{"conversationId", "Picnic"}, {"messageEN", "One"}, {"functionName", "ForceSkin[zod;gym]"}}),
           Row({{"messageEN", "Two"}}), Row({{"messageEN", "Three"}}), Row({{"conversationId", "Nothing"}}),
           Row({{"conversationId", "Picnic"}, {"messageEN", "Uno"}})});
    ConversationParser::Parse();
    const Conversation& picnic = Named("Picnic");
    EXPECT_THAT(Messages("Picnic"), ElementsAre("Uno"));
    // The function came with the first group, whose three lines gave way to the single "Uno", yet
    // the conversation keeps it.
    EXPECT_THAT(picnic.cacheFunctions.value(), ElementsAre("ForceSkin[zod;gym]"));
    EXPECT_FALSE(ConversationParser::allConversations->Contains("Nothing"));

    // Held to compare identity, not just text: a later parse writes into this same line, so
    // whoever holds it sees the new message.
    const auto kept = picnic.dialogues[0];
    Serve("Conversation Data", {Row({{"conversationId", "Picnic"}, {"messageEN", "Again"}})});
    ConversationParser::Parse();
    EXPECT_EQ(Named("Picnic").dialogues[0], kept);
    EXPECT_EQ(kept->message, "Again");
}

TEST_F(ConversationSheet, IsParsedOnceUntilTheLargeTablesOrTheLanguageChange) {
    SceneObject::Create("Parser")->AddComponent<ConversationParser>();
    ConversationParser::Parse();
    EXPECT_TRUE(ConversationParser::allConversations->Contains("Prologue"));
    game.GetService().Sheets().SetRows("large", "Draft",
                                       Json::Array({Row({{"conversationId", "Draft"}, {"messageEN", "New"}})}));
    // Choosing another sheet does not clear the parsed state by itself, so the Parse below leaves
    // the result as it was.
    ConversationParser::ChangeSheet("Draft");
    ConversationParser::Parse();
    EXPECT_FALSE(ConversationParser::allConversations->Contains("Draft"));

    SHVAsset::Large().PullData({});
    // Unlike Serve, this test never clears isParsed. The raised event has to cause the fresh parse
    // here, and the change of language does so further down.
    DataStorage::onBigSheetUpdate.Raise();
    ConversationParser::Parse();
    EXPECT_THAT(Messages("Draft"), ElementsAre("New"));

    game.GetService().Sheets().SetRows(
        "large", "Draft", Json::Array({Row({{"conversationId", "Draft"}, {"messageEN", "New"}, {"messageKR", "새"}})}));
    SHVAsset::Large().PullData({});
    LanguageController::SetLanguage(LanguageType::KR);
    ConversationParser::Parse();
    EXPECT_THAT(Messages("Draft"), ElementsAre("새"));
}
