#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class DavivezovController;
class SaveDataSecure;
class Game;
class SceneObject;

/// How a journey's hero fights her way to the great bear and through it, with the stick's keys and the buttons.
namespace BossFight {

/// A record come through the first chapter up to its last stage, with the blade, pistol and carbine of the great
/// bear's fight well raised, and the menu's tutorials and questions of a player so far along behind her.
void ReachTheGreatBear(SaveDataSecure& save);
Vec3 HeroPosition();
/// The great bear on the field, or none.
Ref<DavivezovController> Davivezov();
/// Steps toward a point with the stick's keys.
void WalkTowards(Game& game, Vec3 point);
/// Fights the nearest bear wherever it stands, with the blade of her first slot: up to it, and swing, but out of
/// the way of what is marked on the ground, and with her ultimate whenever it is ready.
void Engage(Game& game);
/// Keeps the great bear at least `range` away and fires the gun of that button at it: out of what is marked on the
/// ground, away from the bear toward the roomier side, and past it with a dash when it corners her at the field's end.
void Duel(Game& game, const SceneObject& boss, const std::string& button, float range);
/// Fights the bears about and duels the great bear with the gun of her second slot, until its rage.
void FightToRage(Game& game, const DavivezovController& boss);
/// Runs to the launcher that the raging bear dropped, dashing past the bear when it stands in the way, and picks it
/// up.
void TakeLauncher(Game& game, const DavivezovController& boss);
/// Fires the launcher at the great bear until it falls.
void FinishWithLauncher(Game& game, const Ref<DavivezovController>& boss);

}  // namespace BossFight
