#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Journeys.h"

class Game;
class TestPlayer;

/// A new player's way through the story on easy, on nothing but what she earns: between stages she spends it as a
/// sensible player does, by taps through the menu's windows.
namespace Campaign {

/// What she does with her earnings; a player who leaves her weapons as they are leaves `upgrade` off.
struct Habits {
    bool upgrade = true;
};

/// The story's stages in order, "1-1" to "3-15".
std::vector<std::string> StoryStages();

/// In the main menu: crafts what her materials make that beats what she holds, puts her three strongest weapons into
/// her slots, raises them with her gold, learns the talents that her scrolls pay for and pulls the arsenal's banner
/// while her muffins reach ten pulls.
void Spend(Game& game, const Habits& habits = {});

/// Sets the test player up for the weapons in her slots: how near she wants a bear with each.
void Prepare(TestPlayer& player);

/// Plays a story stage, spends what it paid and prints a line of how it went, headed by `label` ("attempt 2").
Journeys::Attempt PlayAndSpend(Game& game, const std::string& stage, const std::string& label,
                               const Habits& habits = {});

/// While one of her weapons waits for an evolve whose blueprints she lacks and the day's blueprint tickets last, she
/// plays the blueprint stage whose detail promises most of them, and spends and prints as above. What she played.
std::vector<Journeys::Attempt> FetchBlueprints(Game& game, const Habits& habits = {});

}  // namespace Campaign
