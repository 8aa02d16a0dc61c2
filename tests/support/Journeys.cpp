#include "support/Journeys.h"

#include "app/navigation/UIFunctions.h"
#include "support/Game.h"

void Journeys::AwaitScene(Game& game, const std::string& scene) {
    game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); }, 20);
    game.Run(1);
}

void Journeys::SignInAsGuest(Game& game) {
    game.Run(0.5);
    if (game.CanTap("Sign In Prompt/Guest")) game.Tap("Sign In Prompt/Guest");
}

void Journeys::SkipConversation(Game& game) {
    game.Tap("Dialogue/Skip");
    game.Tap("Confirmation/Frame/Body/Answers/Yes");
}

void Journeys::SkipPrologue(Game& game) {
    SkipConversation(game);
    AwaitScene(game, "Main");
    QuitTutorial(game);
}

void Journeys::QuitTutorial(Game& game) {
    // The pause button shows once the hero has walked in.
    game.RunUntil("the pause button", [&] { return game.CanTap("Top Right/Pause"); });
    game.Tap("Top Right/Pause");
    game.Tap("Pause Window/Frame/Body/Answers/Main Menu");
    game.Tap("Confirmation/Frame/Body/Answers/Yes");
}

void Journeys::LeaveTitle(Game& game) {
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    game.Tap("Canvas/Start");
    SignInAsGuest(game);
    game.RunUntil("the title to close", [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
    if (Scenes::ActiveName() == "Dialogue") SkipPrologue(game);
}

void Journeys::ReachMenu(Game& game) {
    LeaveTitle(game);
    AwaitScene(game, "Character Select");
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
    for (game.Run(1.5); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
}

void Journeys::OpenFirstStage(Game& game) {
    ReachMenu(game);
    StartFirstStage(game);
}

void Journeys::StartFirstStage(Game& game) {
    game.Tap("Main Menu/Play");
    game.Tap("Chapter 1 Map/Stages/Stage 1");
    game.Tap("Stage Detail/Start");
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") SkipConversation(game);
    AwaitScene(game, "Main");
}
