#pragma once

class Game;
class Install;

/// The roguelike's first map as the journeys walk it by taps, from a run past its start battle onto the second map.
namespace RoguelikeTrail {

/// A run past its start battle on a map whose straight row leads through an event, a treasure, the camp and the shop
/// to the boss: nodes 1, 4, 7 and 10. The hero is strong enough to beat the boss and carries two weapons.
void Prepare(Install& install);
/// The same run, set up in the game that is running.
void SetUpRun();

/// What a run has come to: its map, the level of its hero and her weapons, her health, and whether the map's start
/// battle is behind her.
struct Run {
    int map = 1;
    int level = 1;
    float health = 1;
    bool startWon = false;
};
/// Lays that run out in the record, on the map of `Prepare`, with Vovev and her blade and pistol.
void LayOut(const Run& run);
/// Closes what a gift leaves on the screen: the weapon shown, a full bag's discard choice, a message.
void ClearPopUps(Game& game);
/// From the splash onto the prepared map and along its row: the event's first choice, the treasure, training at the
/// camp, a fourth weapon bought and one left behind, the shopkeeper poked until he throws the party out, the boss
/// beaten and its talk skipped, a buff claimed, and onto the second map.
void WalkToMapTwo(Game& game);

}  // namespace RoguelikeTrail
