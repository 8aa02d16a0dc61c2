#pragma once

#include <string>

class Game;

/// Steps that many journeys share.
namespace Journeys {

/// Plays until `scene` is open and has had a second to settle.
void AwaitScene(Game& game, const std::string& scene);
/// Takes the prompt's guest sign-in, when the prompt is open.
void SignInAsGuest(Game& game);
/// Skips the conversation on screen to its end, answering yes to the question.
void SkipConversation(Game& game);
/// Plays from the splash into the main menu as whoever launches, and closes what greets the player there.
void ReachMenu(Game& game);

}  // namespace Journeys
