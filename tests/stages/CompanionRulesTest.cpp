/*
 * Opens stages that have a companion and checks what its fate does to the run: an escort's death
 * loses the stage, and a captive counts as waiting until she is rescued. Both tests change a stage
 * row, open it and look the companion up among the units on the player's side.
 */
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "stages/StageFixture.h"
#include "stages/enemies/AllyController.h"
#include "stages/run/GameController.h"

namespace {

class CompanionRules : public StageFixture {
protected:
    void OpenWith(StageType type, const std::string& companion) {
        StageData row = Row(3);
        row.stageType = type;
        // Replaces whatever companions the row had, so the lookup can only mean this one.
        row.npc = {companion};
        Open(row);
    }

    /// The companion of that id on the hero's side.
    static Ref<SceneObject> Companion(const std::string& id) {
        // Matches the beginning of the name, so a suffix added to a spawned object does no harm.
        // Null when nobody matches, which the tests assert against before going on.
        for (const Ref<Unit>& unit : GameController::Units(Alliance::player)) {
            if (unit->Self().Name().starts_with(id)) return unit->Self();
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(CompanionRules, AnEscortWalksBesideTheHeroAndTheStageIsLostWithIt) {
    OpenWith(StageType::escort, "raccoon_cart");
    const Ref<SceneObject> cart = Companion("raccoon_cart");
    ASSERT_TRUE(cart);
    // It joins five units ahead of where she stood as the stage began, while she walks in.
    EXPECT_LT(glm::distance(cart->Position(), PlayerController::Instance()->Self().Position()), 5.5f);
    EXPECT_FALSE(GameController::instance->IsGameOverShowing());
    cart->GetComponent<Unit>()->AddHealth(-1e6f, "test");
    // Defeat is looked for after two seconds, not in the frame of the death.
    game.Run(2);
    EXPECT_TRUE(GameController::instance->IsGameOverShowing());
}

TEST_F(CompanionRules, EachSegmentOfARescueHoldsACaptiveNearItsEndUntilSheIsFreed) {
    OpenWith(StageType::rescue, "rescue_raccoon");
    game.Run(0.5);
    const Ref<SceneObject> captive = Companion("rescue_raccoon");
    ASSERT_TRUE(captive);
    EXPECT_EQ(AllyController::rescueCount, 1);
    // She waits five units short of the right-hand border, give or take half a unit.
    EXPECT_NEAR(captive->Position().x, StageSpawner::GetBoundaries().max.x - 5, 0.5f);
    EXPECT_EQ(StageSpawner::instance->CurrentSegment(), 0);
    // Called directly, without walking the hero there, so the count falling from 1 to 0 is the
    // rescue's own doing.
    captive->GetComponent<AllyController>()->Rescue();
    EXPECT_EQ(AllyController::rescueCount, 0);
}
