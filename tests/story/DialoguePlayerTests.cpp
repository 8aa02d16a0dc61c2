/*
 * Plays conversations to their end and checks where they lead, how typing answers to taps and
 * time, and what a first completion pays. Tests of endings open a conversation with Play, skip it
 * and wait for the next scene. Tests of typing open it directly, because Play returns only once
 * the line is complete. Watched conversations are kept in the shared player data, so tests that
 * depend on them clear that list first.
 */
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "story/StoryTest.h"

using Journeys::AwaitScene;

namespace {

class DialoguePlayer : public StoryTest {
protected:
    // Looked up afresh on every call and dereferenced at once, so the scene "Dialogue" has to be
    // loaded before this is used.
    static const Label& Message() {
        return *World::Find("Dialogue/Interface/Message Box/Message")->GetComponent<Label>();
    }

    void Skip() { Journeys::SkipConversation(game); }
};

}  // namespace

TEST_F(DialoguePlayer, AnAssetsOwnEndComesFirstAndACallerCallbackWaitsForTheNextConversationThatEndsWithoutOne) {
    std::vector<std::string> ran;
    // This conversation has an end of its own that leads to "Roguelike", so the callback is held
    // back and the list stays empty.
    Play("RGL Intro", false, [&] { ran.push_back("shop"); });
    Skip();
    AwaitScene(game, "Roguelike");
    EXPECT_TRUE(ran.empty());

    // The callback that the asset's end overruled stays for the next conversation without an end of its own.
    Play("Prologue 3");
    Skip();
    game.Run(1);
    EXPECT_EQ(ran, std::vector<std::string>{"shop"});

    // The callback was used up by the previous end. The same conversation now goes on to the menu,
    // and the list stays at one entry.
    Play("Prologue 3");
    Skip();
    AwaitScene(game, "Character Select");
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(DialoguePlayer, APlaybackEndsInTheMenuAndStillCountsAsWatched) {
    DataStorage::currentData->conversationsWatched.clear();
    // The playback flag overrules the asset's own end, which would otherwise lead to "Roguelike".
    Play("RGL Intro", true);
    Skip();
    AwaitScene(game, "Character Select");
    EXPECT_TRUE(std::ranges::count(DataStorage::currentData->conversationsWatched, "RGL Intro"));
}

TEST_F(DialoguePlayer, AnEndThatCannotReachTheMenuIsLeftByTheNextTap) {
    // An unreadable catalogue of content stops the way into the menu.
    game.GetService().SetFault(Service::Fault::rubbish, "/content/");
    Play("RGL Intro", true);
    Skip();
    game.Run(2);
    EXPECT_EQ(Scenes::ActiveName(), "Dialogue");

    // The fault has to be lifted before the tap, since the tap tries the way into the menu again.
    game.GetService().SetFault(Service::Fault::none);
    game.Tap("Dialogue/Next");
    AwaitScene(game, "Character Select");
}

TEST_F(DialoguePlayer, ATapCompletesTheTypingLineAndTheNextShowsTheNextLine) {
    Serve({Row({{"conversationId", "Picnic"},
                {"talkingActor", "Zod"},
                {"actors", "vovev,zod"},
                {"messageEN", "A long line that takes a good while to type out, letter by letter."}}),
           Row({{"talkingActor", "Vovev"}, {"actors", "vovev,zod"}, {"messageEN", "Short."}})});
    DialogueSystem::PlayConversation("Picnic");
    game.RunUntil("the first line", [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); });
    // The message must have letters before the visible ones mean anything. More than three visible
    // shows that typing is under way, and the long line leaves plenty still hidden.
    game.RunUntil("the typing", [] {
        const Label& message = Message();
        return message.LetterCount() > 0 && message.VisibleLetters() > 3;
    });
    EXPECT_LT(Message().VisibleLetters(), Message().LetterCount());
    EXPECT_TRUE(Player().IsTyping());
    game.Tap("Dialogue/Next");
    EXPECT_FALSE(Player().IsTyping());
    // The visible count may run past the number of letters once a line is complete, so the check
    // is not for equality.
    EXPECT_GE(Message().VisibleLetters(), Message().LetterCount());
    EXPECT_EQ(Player().DialogueIndex(), 0);
    game.Tap("Dialogue/Next");
    EXPECT_EQ(Player().DialogueIndex(), 1);
    game.Run(1);
    EXPECT_TRUE(game.Sees("Short."));
    EXPECT_TRUE(game.Sees("Vovev"));
}

TEST_F(DialoguePlayer, TypingWaitsLongerAfterAFullStopWithinTheLine) {
    Serve({Row({{"conversationId", "Dots"}, {"talkingActor", "Zod"}, {"messageEN", "A. B"}})});
    DialogueSystem::PlayConversation("Dots");
    game.RunUntil("the line", [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); });
    game.RunUntil("the stop", [] { return Message().VisibleLetters() == 2; });
    // 0.03 s a letter, and six times that after the stop.
    game.Run(0.15);
    // The pause is 6 × 0.03 = 0.18 s. The 0.15 s so far lie inside it, and the further 0.1 s make
    // 0.25 s, which is past it.
    EXPECT_EQ(Message().VisibleLetters(), 2);
    game.Run(0.1);
    EXPECT_GE(Message().VisibleLetters(), 3);
}

TEST_F(DialoguePlayer, TheFirstCompletionOfSomeConversationsPaysOnce) {
    Serve({Row({{"conversationId", "Stage 1-15 End"}, {"talkingActor", "Zod"}, {"messageEN", "Done."}}),
           Row({{"conversationId", "Zod Bond 1"}, {"talkingActor", "Zod"}, {"messageEN", "Hello."}}),
           Row({{"conversationId", "Zod Bond 10"}, {"talkingActor", "Zod"}, {"messageEN", "Again."}})});
    DataStorage::currentData->conversationsWatched.clear();
    const auto owned = [](const char* item) { return Inventory::GetItemQty(item); };
    const int muffins = owned("muffin");
    const int gold = owned("gold");
    // The stage's end is played twice in a row, so a second payment would show in the totals,
    // which are compared with what was owned at the start.
    for (const char* name : {"Stage 1-15 End", "Stage 1-15 End", "Zod Bond 1", "Zod Bond 10"}) {
        Play(name);
        Skip();
        AwaitScene(game, "Character Select");
        // The notice of a payment has to be closed before the next conversation. A repeat pays
        // nothing, so the notice is looked for rather than expected.
        if (game.Sees("Items Earned!")) game.Tap("OK");
    }
    EXPECT_EQ(owned("muffin"), muffins + 50 + 20);
    EXPECT_EQ(owned("gold"), gold + 10000);
}
