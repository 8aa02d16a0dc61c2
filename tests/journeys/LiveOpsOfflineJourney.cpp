/*
 * Checks in two launches of one install what outlives the loss of the service. The first launch
 * takes in changed sheets and plants a carrot; the second, with the service down and the carrot
 * ripe, has to show the same sheet values and leave the plant in its plot when the harvest fails.
 * The device's clock is moved between the two launches.
 */
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SheetData.h"
#include "platform/scene/World.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/SheetRows.h"
#include "support/LodgeWalk.h"

namespace {

/// The plot of the farm nearest the farm's door.
constexpr float firstPlotX = -5.4f;
constexpr float farmDoorX = -8;

/// From the menu, past the guide of a player new to it, through the lodge's farm door.
void WalkIntoTheFarm(Game& game) {
    // Without a guide no Next can be tapped and the loop ends at once, which lets both launches
    // use this walk.
    for (game.Run(1.5); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
    game.Tap("Right Dock/Lodge");
    // The lodge may open with a conversation or directly. Both are accepted here, and the
    // conversation is skipped below.
    game.RunUntil("the lodge or its opening", [] {
        return (Scenes::ActiveName() == "Lodge" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, "Lodge");
    LodgeWalk::GoThroughDoor(game, farmDoorX, "Farm Area");
}

// Either sign is enough: a loading still registered, or its object still active in the scene. A
// missing object counts as not shown.
bool OverlayShown() {
    const Ref<SceneObject> overlay = World::Find("Pop Up/Loading");
    return !PopUp::Loadings().empty() || (overlay && overlay->IsActiveInHierarchy());
}

}  // namespace

TEST(LiveOpsJourney, LaterSheetsAnnounceThemselvesAndWithEveryServiceDownTheCacheAndTheMenuStandAndAHarvestWaits) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        SheetStore& sheets = game.GetService().Sheets();
        // The sheets are changed before the menu is reached, so this start already reads the new
        // version and the damage of 23.
        AnnounceMainSheets(sheets, "1/10/2027", "1.9.2", "The machete bites harder.");
        sheets.SetCell("main", "Weapon Data", "melee_t1", "damage", "23");
        Journeys::ReachMenu(game, false);
        EXPECT_TRUE(game.Sees("v1.9.2\nThe machete bites harder."));
        game.ExpectTidyText();
        game.Screenshot("liveops/later sheets");
        game.Tap("Update Window/OK");
        game.Run(0.5);
        if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
        game.Run(0.5);

        WalkIntoTheFarm(game);
        Inventory::AddItem("stella", 100);
        LodgeWalk::WalkTo(game, firstPlotX);
        game.Tap("Interact");
        game.AwaitText("Seeds");
        game.Run(0.5);
        game.Tap(Target(LodgeWalk::SeedSlot("carrot_seed")));
        game.Tap("Plant Window/Frame/Body/Page/Detail/Actions/Buy");
        game.Tap("Plant Window/Frame/Body/Page/Detail/Actions/Plant");
        game.Run(1);
        // The second launch harvests this very plot, so nothing after this is worth running if the
        // slot is empty.
        ASSERT_TRUE(DataStorage::currentData->plantSaves[0].has_value());
    }));

    // The carrot ripens by the device's clock while the game is closed.
    install.DeviceClock().Advance(TimeSpan::FromMinutes(61));
    ASSERT_TRUE(install.Launch([](Game& game) {
        // Set before the start screen is left, so the version and damage checked below can come
        // only from what the first launch kept.
        game.GetService().SetFault(Service::Fault::down);
        game.errors.Allow("FetchSheet : Server returned");
        game.errors.Allow("local://time Error: ");
        game.errors.Allow("Can't connect to server");
        Journeys::AwaitScene(game, "Start");
        game.Tap("Canvas/Start");
        // A player without an account is asked again at every start.
        game.RunUntil("the sign-in prompt", [&] { return game.CanTap("Sign In Prompt/Cancel"); }, 20);
        game.Run(0.5);
        game.Screenshot("liveops/offline sign-in");
        game.Tap("Sign In Prompt/Cancel");
        Journeys::AwaitScene(game, "Character Select");
        EXPECT_FALSE(DataStorage::dataSynced);
        EXPECT_EQ(SHVAsset::Main().GetFromSheet<SheetData>("0")->version, "1.9.2");
        EXPECT_FLOAT_EQ(SHVAsset::Main().GetFromSheet<WeaponData>("melee_t1")->damage, 23);
        game.Screenshot("liveops/offline menu");

        WalkIntoTheFarm(game);
        LodgeWalk::WalkTo(game, firstPlotX);
        game.Tap("Interact");
        game.AwaitText("Can't connect to server", 15);
        game.Run(0.5);
        // Checked under the message and again after it is closed, as a loading left behind by the
        // failed request could show at either moment.
        EXPECT_FALSE(OverlayShown());
        game.ExpectTidyText();
        game.Screenshot("liveops/offline harvest");
        game.Tap("Message/OK");
        game.Run(0.5);
        EXPECT_FALSE(OverlayShown());
        // A failed harvest must change nothing: the plant keeps its slot and no carrot is paid.
        EXPECT_TRUE(DataStorage::currentData->plantSaves[0].has_value());
        EXPECT_EQ(Inventory::GetItemQty("carrot"), 0);
    }));
}
