/*
 * Drives the hero menu and the inventory in one game that starts with no scene. Items and weapons
 * are put in first, then the character select scene is opened, and its greeting and first steps
 * are tapped away before heroes are switched. From there the test goes on through the inventory to
 * the details of one item, checking both the screen and the stored data.
 */
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "support/Game.h"

namespace {

void AwaitMenu(Game& game) {
    game.RunUntil("the main menu",
                  [] { return Scenes::ActiveName() == "Character Select" && !UIFunctions::IsLoading(); });
    game.Run(1);
}

void TapThroughTheFirstSteps(Game& game) {
    game.Tap("Announcement Window/OK");
    // The bound ends the loop even if Next stays tappable; otherwise the loop leaves at the first
    // look without one.
    constexpr int mostSteps = 20;
    for (int step = 0; step < mostSteps; ++step) {
        game.Run(1);
        if (!game.CanTap("Next")) break;
        game.Tap("Next");
    }
}

}  // namespace

TEST(ShellJourney, SwitchHeroOpenTheInventoryFilterItAndReadAnItem) {
    Game game(Game::NoScene());
    game.AwaitData();
    // Stock goes in before the scene opens; the 3 of quivlet_t4 come back below as "Have: 3/9999".
    Inventory::ConsumeOrAddItems(
        ItemCounts{{"quivlet_t2", 12}, {"quivlet_t4", 3}, {"vovev_material", 25}, {"agent_r_hat", 1}}, true);
    DataStorage::currentData->charactersProgress.At("Vovev").equippedWeapons = {"melee_t1", "hg_t1", ""};
    DataStorage::CharacterWeaponsToPref();
    UIFunctions::GoToSceneStatic("Character Select", true);
    AwaitMenu(game);
    TapThroughTheFirstSteps(game);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");
    EXPECT_TRUE(game.Sees("Lv 1"));
    EXPECT_EQ(CharacterSelect::panel->Model()->Find("Armature/Spine1/Spine2/Hand_L/Hand_L_2/Weapon_L")->ChildCount(),
              1);
    game.Screenshot("shell/heroes menu");
    game.Tap("Hero Panel/Hero");
    game.Run(0.5);
    game.Screenshot("shell/heroes next weapon");

    game.Tap("Next Hero");
    game.Run(1);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Zod");
    EXPECT_EQ(DataStorage::currentData->selectedCharacter, "Zod");
    game.Screenshot("shell/heroes switched");
    // The second tap goes on from Zod and lands on Vovev again, so the choice wraps around.
    game.Tap("Next Hero");
    game.Run(0.5);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev") << "the locked heroes are passed over";

    game.Tap("Inventory");
    game.Run(1);
    EXPECT_TRUE(game.Sees("Inventory"));
    game.ExpectTidyText();
    game.Screenshot("shell/inventory weapons");

    game.Tap("Material");
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("shell/inventory materials");

    game.Tap("Item Slot quivlet_t4");
    game.Run(1);
    EXPECT_TRUE(game.Sees("Have: 3/9999"));
    EXPECT_TRUE(game.CanTap("Sell"));
    game.ExpectTidyText();
    game.Screenshot("shell/item details");
}
