#pragma once

#include <string>

#include "app/navigation/UIFunctions.h"
#include "platform/scene/Scenes.h"
#include "support/Game.h"
#include "support/Journeys.h"

/// Steps through the app shell that several journeys take.
namespace ShellSteps {

inline void AwaitScene(Game& game, const std::string& scene) {
    game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); }, 20);
    game.Run(1);
}

/// From the splash through the title's start button, in English unless a language was chosen before.
inline void LeaveTitle(Game& game) {
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    game.Tap("Canvas/Start");
    Journeys::SignInAsGuest(game);
    game.RunUntil("the title to close", [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
}

/// Plays from the splash into the main menu as whoever launches, and closes what greets the player there.
inline void ReachMenu(Game& game) {
    LeaveTitle(game);
    AwaitScene(game, "Character Select");
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
    for (game.Run(1.5); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
}

/// From the main menu into the first stage, past its opening conversation.
inline void OpenFirstStage(Game& game) {
    ReachMenu(game);
    game.Tap("Main Menu/Play");
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    AwaitScene(game, "Main");
}

}  // namespace ShellSteps
