#pragma once

#include <string>

#include "platform/core/Ref.h"

class Game;
class SceneObject;

/// Steps of the journeys that walk the hero about the lodge.
namespace LodgeWalk {

/// Where the hero stands along the lodge.
float PlayerX();
/// Walks the hero with the arrow keys until she stands about at `x`.
void WalkTo(Game& game, float x);
/// The name of the area that the hero stands in.
std::string AreaName();
/// Through the door that leads into `area`, which stands at `doorX`.
void GoThroughDoor(Game& game, float doorX, const std::string& area);
/// The slot of the seed window that shows `itemId`.
Ref<SceneObject> SeedSlot(const std::string& itemId);

}  // namespace LodgeWalk
