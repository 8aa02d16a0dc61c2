#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
#include "story/dialogue/DialogueSystem.h"
#include "support/Game.h"

namespace {

class DialoguePlayer : public HubTest {
protected:
    void AwaitScene(const std::string& scene) {
        game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); });
        game.Run(0.5);
    }
};

}  // namespace

TEST_F(DialoguePlayer, PlaysLineByLineAndLeavesItsEndActionToItsOwnConversation) {
    DataStorage::currentData->prologueDone = true;
    DialogueSystem::PlayConversation("Lodge Opening", false, [] { UIFunctions::GoToSceneStatic("Lodge"); });
    AwaitScene("Dialogue");
    EXPECT_TRUE(game.Sees("The lodge is ours again! Bears out, kettle on."));
    game.Tap("Dialogue/Next");
    EXPECT_TRUE(game.Sees("I planted carrots by the porch. Please don't cook them yet."));
    game.Tap("Dialogue/Next");
    game.Tap("Dialogue/Next");
    AwaitScene("Lodge");
    EXPECT_TRUE(std::ranges::count(DataStorage::currentData->conversationsWatched, "Lodge Opening"));

    // Without an action of its own, a conversation ends in the main menu, not where the last one led.
    DialogueSystem::PlayConversation("Prologue 2");
    AwaitScene("Dialogue");
    game.Tap("Dialogue/Skip");
    AwaitScene("Character Select");
}

TEST_F(DialoguePlayer, AConversationWithAnEndOfItsOwnGoesThereWhateverTheCallerAsked) {
    DataStorage::currentData->prologueDone = true;
    DialogueSystem::PlayConversation("RGL Intro", false, [] { UIFunctions::GoToSceneStatic("Shop"); });
    AwaitScene("Dialogue");
    game.Tap("Dialogue/Skip");
    AwaitScene("Roguelike");

    // The action that the conversation's own end overruled is not left for the next one.
    DialogueSystem::PlayConversation("Prologue 3");
    AwaitScene("Dialogue");
    game.Tap("Dialogue/Skip");
    AwaitScene("Character Select");
}
