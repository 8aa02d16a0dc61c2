/*
 * Plays the first stage as an ordinary player and then as a tester, and checks the debug panel's
 * experience and god mode. The panel is absent until the record carries a listed id and the stage
 * is opened again by Retry. God mode is remembered across such a retry while the hero and her
 * stats are new, and the last part depends on that difference.
 */
#include "app/debug/DebugGameplay.h"
#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Toggle.h"
#include "progression/characters/CharacterSelect.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using Journeys::AwaitScene;

/// The backend id that the "exclusion" row of "Mailbox Data" lists.
const char* const testerId = "2B8E6A0C4D1F9357";

// Looks the player up on each call, since a retry opens the stage again and an earlier reference
// would not follow the new hero.
float Attack() {
    return PlayerController::Instance()->statusContainer->data.GetTotalValue(StatusType::attack);
}

void Retry(Game& game) {
    game.Tap("Top Right/Pause");
    game.Tap("Pause Window/Retry");
    // Waiting for the load to begin comes first: "Main" is still the active scene when Retry is
    // tapped, so AwaitScene alone could be satisfied by the old stage.
    game.RunUntil("the stage to open again", [] { return UIFunctions::IsLoading(); });
    AwaitScene(game, "Main");
}

}  // namespace

TEST(DebugGameplayJourney, TestersGiveTheHeroExperienceAndGodModeWhoseStatsAreOnlyWhereItWasSwitchedOn) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::OpenFirstStage(game);
        EXPECT_FALSE(World::FindComponent<DebugGameplay>(Inactive::include));
        EXPECT_FALSE(game.Sees("God mode"));

        DataStorage::currentData->playfabId = testerId;
        Retry(game);
        const float attack = Attack();
        const Ref<Unit> hero = PlayerController::Instance()->unit;
        // Half health leaves something for god mode to restore. At full health the later check
        // would pass without it.
        hero->SetHealth(hero->GetMaxHealth() / 2);
        const CharacterProgressSecure& record = CharacterSelect::SelectedCharacterProgress();
        const int exp = record.exp;
        game.Type("Debug Gameplay/Exp", "7");
        game.Tap("Exp Plus");
        EXPECT_EQ(record.exp, exp + 7);

        game.Tap("God Mode");
        EXPECT_TRUE(DebugGameplay::godMode);
        EXPECT_FLOAT_EQ(Attack(), attack + 5);
        game.Run(0.3);
        EXPECT_FLOAT_EQ(hero->Health(), hero->GetMaxHealth());
        game.ExpectTidyText();
        game.Screenshot("stage/god mode");
        game.Tap("God Mode");
        EXPECT_FALSE(DebugGameplay::godMode);
        EXPECT_FLOAT_EQ(Attack(), attack);

        game.Tap("God Mode");
        Retry(game);
        // It carries over as switched on, but its stats were never put on this hero.
        EXPECT_TRUE(World::Find("God Mode")->GetComponent<Toggle>()->IsOn());
        EXPECT_FALSE(World::FindComponent<DebugGameplay>()->Added());
        const float fresh = Attack();
        // Switching off must not take away the 5 attack that this hero never received: the value
        // stays at fresh and doesn't fall to fresh - 5.
        game.Tap("God Mode");
        EXPECT_FALSE(DebugGameplay::godMode);
        EXPECT_FLOAT_EQ(Attack(), fresh);
    }));
}
