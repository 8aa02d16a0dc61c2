/*
 * Prepares an install for the roguelike trail, then walks it to map two within one asserted
 * launch.
 */
#include "support/Game.h"
#include "support/Install.h"
#include "support/RoguelikeTrail.h"

TEST(RoguelikeJourney, TheTrailLeadsThroughAnEventATreasureTheCampAndTheShopToTheBossAndTheNextMap) {
    Install install;
    RoguelikeTrail::Prepare(install);
    ASSERT_TRUE(install.Launch([](Game& game) { RoguelikeTrail::WalkToMapTwo(game); }));
}
