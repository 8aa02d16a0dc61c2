#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class DavivezovController;
class GolemBearController;
class UltraBearController;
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

/// What a player who knows the river's great bears fights first, as points on the ground: Vodod Iver's standing
/// pillars, which shield it; of Divud Aded the loose head once it rolls, else the bears that it called, then its
/// furnace while it glows and, with `fists`, its fists while they stand. Nothing while neither is on the field.
std::vector<Vec3> BreakFirst(bool fists = true);
/// How near, in pixels of the screen, she lets what she breaks first come before she steps back: the loose head
/// rolls after her to blow up, and a fist swings.
constexpr float headRoom = 200;
/// Divud Aded's loose head is open to her shots: the moment for an ultimate that she saved.
bool HeadRolls(const UltraBearController& boss);
/// The great bear of that kind on the field, or none.
Ref<GolemBearController> VododIver();
Ref<UltraBearController> DivudAded();

}  // namespace BossFight
