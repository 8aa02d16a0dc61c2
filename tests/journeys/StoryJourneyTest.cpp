/*
 * Plays the story scenes as a player would, stepping the running game with taps, typed text and
 * waits, and checks what is on screen, which scene is active and what is saved. A test makes one
 * Install and launches the game on it once or twice; a later launch finds what the earlier one
 * saved. The checks read shared statics such as DataStorage::currentData and
 * StageSpawner::stageData, and the DialogueSystem found in the current world. The order matters
 * throughout: wait for the scene, then for the line to be typed, then tap or compare.
 */
#include <set>

#include "app/language/LanguageController.h"
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "story/Conversation.h"
#include "story/dialogue/DialogueSystem.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"

using Journeys::AwaitScene;

namespace {

// Looks the component up anew at each call, so no reference outlives a change of scene. The result
// is dereferenced unchecked: call it while the dialogue scene is there.
DialogueSystem& Player() {
    return *World::FindComponent<DialogueSystem>();
}

// The tint tells who speaks: the tests expect white for the speaker's portrait and (0.5, 0.5, 0.5,
// 1) for a listener's.
Color SlotColor(int slot) {
    return World::Find(fmt::format("Dialogue/Screen/Portraits/Slot {}", slot))->GetComponent<Image>()->GetColor();
}

// 1 is a fully covered screen and 0 a clear one; values between belong to a fade under way.
float ScreenFade() {
    return World::Find("Dialogue/Screen Fade")->GetComponent<Image>()->Alpha();
}

/// The picture of the background in front.
std::string Background() {
    // Two images take turns as the background. The one with the higher sibling index counts as the
    // front, so the answer follows their order and not their names.
    const Ref<SceneObject> a = World::Find("Dialogue/Screen/Background A");
    const Ref<SceneObject> b = World::Find("Dialogue/Screen/Background B");
    const SceneObject& front = a->SiblingIndex() > b->SiblingIndex() ? *a : *b;
    const Ref<Sprite> sprite = front.GetComponent<Image>()->GetSprite();
    // An inactive front, or one with no sprite, gives an empty name, which TapThrough leaves out
    // of its list.
    return front.IsActive() && sprite ? sprite->Name() : "";
}

/// From the splash of a fresh install through the title's start, as whoever `prepare` makes the player.
void StartFresh(Game& game, const std::function<void()>& prepare = {}) {
    game.Run(1);
    // The language choice and the privacy notice are tapped only if they are showing, so the
    // helper also gets through a start without them.
    if (game.Sees("English")) game.Tap("English");
    AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    // Runs after the title is reached and before it is tapped, so a changed player id is in place
    // by the time of the sign in.
    if (prepare) prepare();
    game.Tap("Canvas/Start");
    Journeys::SignInAsGuest(game);
    // The scene's name alone is not enough: the loading must be over too before the first line can
    // be followed.
    game.RunUntil("the prologue", [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); });
}

/// Waits for the line to be typed out, and taps on to the next.
void NextLine(Game& game) {
    // The wait is what makes one call mean one step. A tap on a line still being typed just
    // completes it and leaves the index where it was.
    game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
    game.Tap("Dialogue/Next");
}

}  // namespace

TEST(StoryJourney, AFreshStartPlaysThePrologueLineByLineAndRemembersIt) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        StartFresh(game);
        // Indices count from 0, and this waits for the line to begin, not to finish, so that the
        // typing itself can be checked a moment later.
        game.RunUntil("the first line to type", [] { return Player().DialogueIndex() == 0; });
        game.Run(0.3);
        EXPECT_TRUE(Player().IsTyping());
        game.Screenshot("story/prologue typing");
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("Morning, lodge!"));
        EXPECT_EQ(Background(), "lodge");

        // Zod speaks: she is lit and Vovev beside her is grey.
        game.Tap("Dialogue/Next");
        game.Run(0.2);
        EXPECT_EQ(Player().DialogueIndex(), 1);
        EXPECT_TRUE(Player().IsTyping());
        // Two taps are needed to pass a line that is still typing. This first one shows the whole
        // text at once, and the index stays at 1.
        game.Tap("Dialogue/Next");
        EXPECT_FALSE(Player().IsTyping()) << "a tap completes the line";
        EXPECT_EQ(Player().DialogueIndex(), 1);
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Porridge should not smoke."));
        EXPECT_TRUE(game.Sees("Zod"));
        EXPECT_EQ(SlotColor(1), Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(SlotColor(2), Color::White());
        game.ExpectTidyText();
        game.Screenshot("story/prologue speaker lit");

        while (Player().DialogueIndex() < 4) NextLine(game);
        // The choices belong to index 4. They are awaited separately, since reaching the index
        // does not yet mean that they can be tapped.
        game.RunUntil("the choices", [&] { return game.CanTap("Ask it nicely"); });
        game.Screenshot("story/prologue choice");
        // This choice leads from index 4 straight to 6, passing over the other choice's line.
        game.Tap("Charge!");
        EXPECT_EQ(Player().DialogueIndex(), 6);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("why am I the only one charging?"));

        while (Player().DialogueIndex() < 9) NextLine(game);
        // The new place is put in under black, and the line waits for the screen to clear.
        EXPECT_EQ(Background(), "lodge");
        // The order of the checks follows the change of place: the old background still shows at
        // index 9, then the alpha climbs to 1, and the new line's text must not be readable while
        // it is there.
        game.RunUntil("the screen to go black", [] { return ScreenFade() >= 1; });
        EXPECT_FALSE(game.Sees("keeps the apron"));
        game.Screenshot("story/prologue under black");
        // By the time the alpha is back at 0 the background must already have been swapped, so the
        // player never sees the change itself.
        game.RunUntil("the screen to clear", [] { return ScreenFade() <= 0; });
        EXPECT_EQ(Background(), "meadow");
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        game.ExpectTidyText();
        game.Screenshot("story/prologue meadow");

        // The counter bounds the taps and does not follow the index again. Starting from 9 it
        // allows three, for 9, 10 and 11, and stops sooner if the scene is left.
        for (int line = Player().DialogueIndex(); Scenes::ActiveName() == "Dialogue" && line < 12; ++line)
            NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        // The tap on the last line ends the conversation. It stands outside the loop because no
        // further line comes after it to wait for.
        game.Tap("Dialogue/Next");
        // The end leads into the first fight.
        AwaitScene(game, "Main");
        // An assertion here, not an expectation, because the next line dereferences the pointer.
        // It leaves the lambda; the rest of the test goes on.
        ASSERT_TRUE(StageSpawner::stageData);
        EXPECT_EQ(StageSpawner::stageData->id, "Tutorial 1");
        game.Screenshot("story/after the prologue");
    }));
    // A second launch on the same install proves that the progress was written out, since the
    // checks no longer rest on the first run's memory.
    EXPECT_TRUE(install.Launch([](Game& game) {
        // Closing the game saved it.
        game.AwaitData();
        // The count is taken as a truth value: one entry or several pass, none fails.
        EXPECT_TRUE(std::ranges::count(DataStorage::currentData->conversationsWatched, "Prologue"));
        EXPECT_FALSE(DataStorage::currentData->prologueDone) << "the tutorial is still to come";
    }));
}

TEST(StoryJourney, ATesterTakesTheOtherChoiceReadsTheLogAndPlaysTheSupperByNameWhichNobodyElseCan) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        // One of the testers whom the mailbox sheet names; the backend has no such player.
        game.errors.Allow("User not found");
        // The id is set through the prepare step, before the sign in, so the dialogue scene opens
        // with the tester's tools already showing.
        StartFresh(game, [] { DataStorage::currentData->playfabId = "2B8E6A0C4D1F9357"; });
        AwaitScene(game, "Dialogue");
        EXPECT_TRUE(game.Sees("Tester tools"));

        while (Player().DialogueIndex() < 4) NextLine(game);
        game.RunUntil("the choices", [&] { return game.CanTap("Ask it nicely"); });
        game.Tap("Ask it nicely");
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("Would you kindly put down my ladle?"));
        // That way's line jumps over the other way's.
        NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        // One step from the chosen line lands on 7. Index 6, where the other choice led in the
        // first test, is never stopped at.
        EXPECT_EQ(Player().DialogueIndex(), 7);

        game.Tap("Log");
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("Would you kindly put down my ladle?"));
        // The log holds the lines of the way taken. The other choice's line must be missing, or
        // the log would tell of something the player never saw.
        EXPECT_FALSE(game.Sees("why am I the only one charging?"));
        game.ExpectTidyText();
        game.Screenshot("story/tester log");
        game.Tap("Backlog Window/Frame/Close");
        game.Run(0.5);

        game.Type("Tester/Conversation", "Prologue 3");
        game.PressKey(Key::enter);
        // The active scene is already the dialogue one, so waiting for its name could succeed at
        // once on the old conversation. Seeing the loading begin first makes the next wait mean
        // the new one. The other jumps by name do the same.
        game.RunUntil("the supper", [] { return UIFunctions::IsLoading(); });
        AwaitScene(game, "Dialogue");
        while (Player().DialogueIndex() < 6) NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        game.Run(0.5);
        EXPECT_TRUE(Player().cGAnimationController);
        game.Screenshot("story/tester supper");
        // Two taps go from index 6 to 8. The step from 8 to 9 is then awaited without a tap,
        // because the scene moves on by itself there.
        NextLine(game);
        NextLine(game);
        game.RunUntil("the picture to move on", [] { return Player().DialogueIndex() == 9; });
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        // The animation controller was set at index 6 and must be gone by index 9, so the supper's
        // picture does not linger behind later lines.
        EXPECT_FALSE(Player().cGAnimationController);
        game.Screenshot("story/tester after the supper");

        Journeys::SkipConversation(game);
        // A tester is asked before the end leads on.
        game.AwaitText("Conversation end. Continue?");
        game.Tap("Confirmation/Frame/Body/Answers/Yes");
        AwaitScene(game, "Character Select");
    }));
    EXPECT_TRUE(install.Launch([](Game& game) {
        game.AwaitData();
        // The id is emptied before the conversation is started, so the scene is built for an
        // ordinary player and must show neither the tools' title nor the name field.
        DataStorage::currentData->playfabId = "";
        DialogueSystem::PlayConversation("Prologue 2");
        AwaitScene(game, "Dialogue");
        EXPECT_FALSE(game.Sees("Tester tools"));
        EXPECT_FALSE(game.CanTap("Tester/Conversation"));
        game.Screenshot("story/player without tools");
        while (Player().DialogueIndex() < 4) NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Old Raccoon"));
        // Slot 3 is lit while slot 1 is grey, so this covers both sides of the rule for a scene
        // with a third portrait.
        EXPECT_EQ(SlotColor(3), Color::White()) << "the shopkeeper speaks";
        EXPECT_EQ(SlotColor(1), Color(0.5f, 0.5f, 0.5f, 1));
        game.ExpectTidyText();
        game.Screenshot("story/the shopkeeper");
    }));
}

TEST(StoryJourney, AFirstLaunchInPortugueseHearsThePrologueAndSkipsTheTutorialForGoodFromItsFirstFight) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        // The steps of StartFresh are written out here because it taps English, and because the
        // loading picture has to be caught between the sign in prompt and the prologue.
        game.AwaitText("Português");
        game.Tap("Português");
        AwaitScene(game, "Start");
        game.Tap("Aceitar");
        game.Run(0.5);
        game.Tap("Toque para começar");
        game.Run(0.5);
        // Turning the sign in down is no dead end: the game goes on loading the prologue.
        game.Tap("Sign In Prompt/Cancel");
        game.Run(0.6);
        EXPECT_TRUE(LoadingScreen::IsShown()) << "the loading picture covers the change";
        game.RunUntil("the prologue", [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); });
        game.RunUntil("the first line", [] { return Player().DialogueIndex() == 0 && !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("Bom dia, chalé!"));
        EXPECT_TRUE(game.Sees("Pular"));
        game.ExpectTidyText();
        game.Screenshot("story/prologue PT");
        NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("Mingau não deveria fumegar."));

        game.Tap("Pular");
        game.AwaitText("Pular a cena?");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("story/skip question PT");
        game.Tap("Sim");
        // Skipping the scene leads to the same place as reading it to the end, the first tutorial
        // fight.
        AwaitScene(game, "Main");
        EXPECT_EQ(StageSpawner::stageData->id, "Tutorial 1");

        // Leaving the first fight for the menu offers to skip the rest for good.
        game.RunUntil("the pause button", [&] { return game.CanTap("Top Right/Pause"); });
        game.Tap("Top Right/Pause");
        game.Tap("Pause Window/Frame/Body/Answers/Main Menu");
        game.AwaitText("Pular o prólogo e o tutorial?");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("story/skip tutorial question PT");
        game.Tap("Sim");
        AwaitScene(game, "Character Select");
        // Agreeing to skip from the fight sets the flag, though neither tutorial stage was won.
        // The prologue's entry among the watched conversations came from the skipped scene.
        EXPECT_TRUE(DataStorage::currentData->prologueDone);
        EXPECT_TRUE(std::ranges::count(DataStorage::currentData->conversationsWatched, "Prologue"));
        // The order is part of the check: the news must be closed before the first steps can be
        // tapped.
        ASSERT_TRUE(game.CanTap("Announcement Window/OK")) << "the news comes first";
        game.Screenshot("story/announcement PT");
        game.Tap("Announcement Window/OK");
        game.Run(1.5);
        ASSERT_TRUE(game.CanTap("Next")) << "then the first steps";
        game.ExpectTidyText();
        game.Screenshot("story/first steps PT");
        // Taps for as long as there is a next step, whatever their number. The pause after each
        // tap gives the following step time to appear before it is asked for.
        for (; game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
    }));
    EXPECT_TRUE(install.Launch([](Game& game) {
        game.AwaitData();
        EXPECT_TRUE(DataStorage::currentData->prologueDone);
        game.AwaitText("Toque para começar");
        game.Tap("Toque para começar");
        Journeys::SignInAsGuest(game);
        // Waits for the title to be left, not for a certain scene, so that a wrong destination is
        // named by the next check and does not just run out of time.
        game.RunUntil("the menu", [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
        EXPECT_EQ(Scenes::ActiveName(), "Character Select") << "the prologue does not come again";
        // Two seconds give the news and the first steps a chance to appear; checked at once, their
        // absence would prove little.
        game.Run(2);
        EXPECT_FALSE(game.CanTap("Announcement Window/OK"));
        EXPECT_FALSE(game.CanTap("Next"));
        Journeys::CloseFirstSights(game);
        EXPECT_TRUE(game.Sees("Jogar"));
        game.Screenshot("story/menu after a restart PT");
    }));
}

TEST(StoryJourney, ATesterWatchesTheChaptersTurnsByNameAndReadsTheDraftSheetAfterARestart) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        game.errors.Allow("User not found");
        StartFresh(game, [] { DataStorage::currentData->playfabId = "2B8E6A0C4D1F9357"; });
        AwaitScene(game, "Dialogue");

        game.Type("Tester/Conversation", "Stage 2-7 Start");
        game.PressKey(Key::enter);
        game.RunUntil("the hideout", [] { return UIFunctions::IsLoading(); });
        AwaitScene(game, "Dialogue");
        game.RunUntil("the first line", [] { return Player().DialogueIndex() == 0 && !Player().IsTyping(); });
        game.Run(1.5);
        // The object is kept and asked again after the bear has run off. This works because the
        // same conversation is on screen at both checks.
        const Ref<SceneObject> bear = World::Find("Dialogue/Screen/Event Objects/Peeking Bear");
        EXPECT_TRUE(bear->IsActive());
        EXPECT_EQ(SlotColor(1), Color::White());
        EXPECT_EQ(SlotColor(2), Color(0.5f, 0.5f, 0.5f, 1)) << "Zod listens";
        game.ExpectTidyText();
        game.Screenshot("story/a bear peeks");
        while (Player().DialogueIndex() < 3) NextLine(game);
        // Zod's line waits a beat before it types.
        game.Run(0.5);
        // No visible letters means that typing has not begun, even though the index is already on
        // this line.
        EXPECT_EQ(World::Find("Dialogue/Interface/Message Box/Message")->GetComponent<Label>()->VisibleLetters(), 0);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        NextLine(game);
        game.Run(1);
        // The speaker's name stands for the whole message box: it is out of sight while the box is
        // away, and its return is the sign that the line can go on.
        EXPECT_FALSE(game.Sees("MISTER HAT")) << "the box stands aside while the bear runs";
        game.Screenshot("story/the bear runs");
        game.RunUntil("the box to come back", [&] { return game.Sees("MISTER HAT"); });
        NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_FALSE(bear->IsActive());

        game.Type("Tester/Conversation", "Stage 1-15 End");
        game.PressKey(Key::enter);
        game.RunUntil("the chapter's end", [] { return UIFunctions::IsLoading(); });
        AwaitScene(game, "Dialogue");
        while (Player().DialogueIndex() < 5) NextLine(game);
        game.RunUntil("the picture from the service", [] { return !Player().IsTyping(); });
        game.Run(1);
        EXPECT_TRUE(game.Sees("a bear in a hat tips it politely"));
        game.ExpectTidyText();
        game.Screenshot("story/chapter one ends");

        game.Type("Tester/Conversation", "Stage 1-10 Start");
        game.PressKey(Key::enter);
        game.RunUntil("the shopkeeper", [] { return UIFunctions::IsLoading(); });
        AwaitScene(game, "Dialogue");
        while (Player().DialogueIndex() < 3) NextLine(game);
        game.RunUntil("the choices", [&] { return game.CanTap("Try to tickle him"); });
        // This choice stands at index 3. Its own line comes first, and the next step must land on
        // the line that both ways share.
        game.Tap("Try to tickle him");
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("HEE HEE HEE!"));
        game.ExpectTidyText();
        game.Screenshot("story/the shopkeeper is tickled");
        NextLine(game);
        game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("Forty ladles.")) << "the other way is passed over";

        // The field shows the sheet in use.
        game.Tap("Tester/Sheet");
        // The field has to be emptied before typing. The End key puts the cursor behind the text,
        // and one backspace for each letter of the old name, 17 in all, clears it.
        game.PressKey(Key::end);
        for (size_t i = 0; i < std::string("Conversation Data").size(); ++i) game.PressKey(Key::backspace);
        game.Type("Tester/Sheet", "Conversation Draft");
        game.PressKey(Key::enter);
        // Enter alone stores the new name in the save data. The next launch is what reads that
        // sheet.
        EXPECT_EQ(DataStorage::currentData->conversationSheetName, "Conversation Draft");
    }));
    EXPECT_TRUE(install.Launch([](Game& game) {
        game.AwaitData();
        // Found by name before it is played, so a draft sheet that was not read fails here and not
        // later in a wait for the scene.
        ASSERT_TRUE(DialogueSystem::FindConversation("Draft Campfire")) << "the draft is read from the start on";
        DialogueSystem::PlayConversation("Draft Campfire");
        AwaitScene(game, "Dialogue");
        game.RunUntil("the first line", [] { return Player().DialogueIndex() == 0 && !Player().IsTyping(); });
        EXPECT_TRUE(game.Sees("Campfire stories!"));
        game.Screenshot("story/draft scene");
    }));
}

TEST(StoryJourney, ThePrologueLeadsThroughBothTutorialFightsToTheMenu) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        StartFresh(game);
        Journeys::SkipConversation(game);
        // Each pair holds a fight and the conversation that its victory leads to. The round ends
        // by skipping that conversation, which brings on the next fight, or the menu after the
        // last.
        for (const auto& [stage, next] :
             {std::pair{"Tutorial 1", "Prologue 2"}, std::pair{"Tutorial 2", "Prologue 3"}}) {
            AwaitScene(game, "Main");
            ASSERT_EQ(StageSpawner::stageData->id, stage);
            EXPECT_EQ(StageSelect::difficulty, Difficulty::easy) << "the tutorial is always easy";
            // The condition also does the playing: each time it is asked, it fights on a little. A
            // lost fight ends the wait as well, so the assertion below reports it at once instead
            // of after the full 300.
            game.RunUntil(
                std::string("the end of ") + stage,
                [&] {
                    Journeys::FightOn(game);
                    return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
                },
                300);
            ASSERT_TRUE(GameController::instance->IsWinShowing()) << stage << " is won";
            game.Screenshot(fmt::format("story/{} won", stage));
            // The results lead into the next part of the story by themselves.
            game.RunUntil(next, [&] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); }, 30);
            EXPECT_EQ(Player().Playing()->Name(), next);
            game.RunUntil("the first line", [] { return Player().DialogueIndex() == 0 && !Player().IsTyping(); });
            game.Screenshot(fmt::format("story/{}", next));
            Journeys::SkipConversation(game);
        }
        AwaitScene(game, "Character Select");
        // The flag is expected once both fights and the last conversation are over. After the
        // prologue alone it is still false, as the first test checks.
        EXPECT_TRUE(DataStorage::currentData->prologueDone);
        for (const char* part : {"Prologue", "Prologue 2", "Prologue 3"})
            EXPECT_TRUE(std::ranges::count(DataStorage::currentData->conversationsWatched, part)) << part;
    }));
}

TEST(StoryJourney, TheHeroesOfTheLodgeChatterInTheirOwnWords) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Right Dock/Lodge");
        AwaitScene(game, "Dialogue");
        // The first visit to the lodge opens with a conversation, which has to be passed before
        // the heroes can be watched.
        Journeys::SkipConversation(game);
        AwaitScene(game, "Lodge");
        // A set, because a bubble stays up over many checks and the same text must count once.
        std::set<std::string> said;
        game.RunUntil(
            "each of the living room's heroes to speak twice",
            [&] {
                // A hero's bubble may not exist or may be hidden at the moment, and is then
                // skipped until a later check. Texts of both heroes are counted together; with
                // three idle lines each, four different ones cannot come from one hero.
                for (const char* hero : {"Rado", "Vuvoru"}) {
                    const Ref<SceneObject> bubble = World::Find(fmt::format("{} Strolling/Chatter/Bubble", hero));
                    if (!bubble || !bubble->IsActiveInHierarchy()) continue;
                    said.insert(bubble->At("Text").GetComponent<Label>()->Text());
                }
                return said.size() >= 4;
            },
            60);
        for (const std::string& line : said) {
            bool known = false;
            // A text passes if it equals any of the six entries, three per hero, in the language
            // in use. The keys use the names in lower case, unlike the objects.
            for (const char* hero : {"rado", "vuvoru"}) {
                for (int idle = 1; idle <= 3; ++idle)
                    known |= line == LanguageController::GetText(fmt::format("bubble {} idle {}", hero, idle));
            }
            EXPECT_TRUE(known) << line;
        }
        game.Screenshot("story/lodge chatter");
    }));
}

namespace {

/// Taps through the conversation on screen to its end, taking the choice that reads `choice` when it is offered.
/// Gives the backgrounds that its lines showed, in order, each once; every typed line must fit its box.
std::vector<std::string> TapThrough(Game& game, const std::string& choice = {}) {
    std::vector<std::string> places;
    // The scene counts as left as soon as loading starts, not just when its name changes. From
    // then on the player component is not to be asked for.
    const auto leaving = [] { return Scenes::ActiveName() != "Dialogue" || UIFunctions::IsLoading(); };
    // The line starts at -1, so that index 0 already counts as new and its background and text are
    // checked too.
    for (int line = -1, taps = 0; !leaving(); ++taps) {
        // A conversation that loops or ignores taps would never leave, so more than 200 taps end
        // the run with its name.
        if (taps > 200) throw std::runtime_error(Player().Playing()->Name() + " does not end");
        // The wait must also end on leaving, since the last tap may start the loading during it.
        // That is why leaving is asked once more right after.
        game.RunUntil("the line to be typed", [&] { return leaving() || !Player().IsTyping(); });
        if (leaving()) break;
        // Checks run when the index has changed, so a line that takes several taps is examined
        // once.
        if (Player().DialogueIndex() != line) {
            line = Player().DialogueIndex();
            game.Run(0.2);
            game.ExpectTidyText();
            if (const std::string place = Background(); !place.empty() && !Lists::Contains(places, place))
                places.push_back(place);
        }
        // The choice wins over the next button whenever it can be tapped. With an empty choice the
        // button is tapped each time.
        game.Tap(!choice.empty() && game.CanTap(choice) ? choice : "Dialogue/Next");
        game.Run(0.3);
    }
    return places;
}

/// Plays on until the conversation of that name is on screen with its first line typed.
void AwaitConversation(Game& game, const std::string& name) {
    game.RunUntil(name, [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); }, 60);
    // A mismatch ends this helper and is recorded as a failure; the calling test carries on with
    // its next statement.
    ASSERT_EQ(Player().Playing()->Name(), name);
    game.RunUntil("the first line", [] { return Player().DialogueIndex() == 0 && !Player().IsTyping(); });
}

}  // namespace

TEST(StoryJourney, TheLaterChaptersTellTheirStoryFromTheirStagesToSupperForEveryBearAtTheLodge) {
    Install install;
    EXPECT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        // Everything up to the ringmaster's stage is cleared, but none of the later chapters' scenes is watched.
        SaveDataSecure& save = *DataStorage::currentData;
        // Gives a result to each stage of chapters 1 to 3 but one: 2-1 gets its entry, 3-15 does
        // not, so the ringmaster's stage is open but still to be won.
        for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>()) {
            const std::string chapter = StageSpawner::GetChapter(row->id);
            if ((chapter == "1" || chapter == "2" || chapter == "3") && row->id != "3-15") save.stageResults[row->id] = {90};
        }
        save.firstGacha = true;
        save.reviewAsked = true;
        save.conversationsWatched.push_back("Lodge Opening");
        // The changes live in memory until they are saved, and the second launch starts from what
        // was written.
        DataStorage::Save();
    }));
    EXPECT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenuQuietly(game);

        // Each pair holds a stage and the background that its opening must show first.
        for (const auto& [stage, place] : {std::pair{"2-1", "woods"}, std::pair{"3-1", "mountain"}}) {
            Journeys::StartStoryStage(game, stage);
            AwaitConversation(game, fmt::format("Stage {} Start", stage));
            EXPECT_EQ(Background(), place);
            NextLine(game);
            game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
            game.Screenshot(fmt::format("story/stage {} opens", stage));
            TapThrough(game);
            // The end of the opening leads into the stage itself.
            AwaitScene(game, "Main");
            EXPECT_EQ(StageSpawner::stageData->id, stage);
            // Back at the menu, offers and first sights are closed before the next round, as they
            // would stand in the way of starting another stage.
            Journeys::LeaveStage(game);
            AwaitScene(game, "Character Select");
            game.Run(1);
            Journeys::DeclineHeroScenes(game);
            Journeys::CloseFirstSights(game);
        }

        Journeys::StartStoryStage(game, "3-15");
        AwaitConversation(game, "Stage 3-15 Start");
        EXPECT_TRUE(game.Sees("Duvuro"));
        game.Screenshot("story/the ringmaster");
        // The list names each place once, so this equality means that no other background was seen
        // from the first line to the end.
        EXPECT_EQ(TapThrough(game), std::vector<std::string>{"ruins"});
        AwaitScene(game, "Main");
        ASSERT_EQ(StageSpawner::stageData->id, "3-15");
        // The fight with the ringmaster is the campaign's to play; here the stage is simply won.
        StageSpawner::instance->Win();
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        // The results lead into the ending by themselves.

        AwaitConversation(game, "Stage 3-15 End");
        EXPECT_EQ(Background(), "ruins");
        // Six steps from index 0 reach the line with the choices. NextLine cannot pass that one,
        // so the rest is left to TapThrough.
        for (int line = 0; line < 6; ++line) NextLine(game);
        game.RunUntil("the choices", [&] { return game.CanTap("Supper for everyone"); });
        game.Screenshot("story/the ending choice");
        // The choice is on screen already and is taken on the first pass. The places therefore
        // begin with the ruins, where the choice is made, and must come to include the lodge.
        const std::vector<std::string> places = TapThrough(game, "Supper for everyone");
        EXPECT_EQ(places.front(), "ruins");
        EXPECT_TRUE(Lists::Contains(places, "lodge")) << "the story ends at the lodge";
        AwaitScene(game, "Character Select");
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Stage 3-15 Start"));
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Stage 3-15 End"));

        // The diary keeps the ending to watch again.
        DialogueSystem::PlayConversation("Stage 3-15 End", true);
        AwaitConversation(game, "Stage 3-15 End");
        // TapThrough would run to the end and leave the scene. This loop takes the same choice but
        // stops at index 14, so that the supper can still be pictured.
        while (Player().DialogueIndex() < 14) {
            game.RunUntil("the line to be typed", [] { return !Player().IsTyping(); });
            game.Run(0.2);
            game.Tap(game.CanTap("Supper for everyone") ? "Supper for everyone" : "Dialogue/Next");
        }
        game.RunUntil("the supper", [] { return !Player().IsTyping(); });
        game.Run(1.5);
        game.Screenshot("story/supper for every bear");
    }));
}
