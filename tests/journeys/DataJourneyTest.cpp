/*
 * Launches the whole game on a simulated device and checks what becomes of the player's record and
 * of the tables between starts. Most tests hold one Install, whose stored settings, data folder
 * and clock outlast each Launch, while every launch hands its lambda a Game to run. What one
 * launch leaves is seen by the next through the stored save, the caches or a note on the install.
 * Saves written by hand go in through a bare launch first, because the ordinary start reads them
 * on its way to the title. Changes to the service or to the expected errors come before the step
 * that meets them.
 */
#include "app/language/LanguageController.h"
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/remote/TextureCache.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/Json.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/SheetRows.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Puts a save on the device before the game first starts there.
void StoreSave(Install& install, const std::string& text) {
    // ASSERT_TRUE leaves only this helper when it fails, so the failure is recorded but the
    // calling test runs on. The bare launch gives access to the install's stored settings without
    // playing the game's own start.
    ASSERT_TRUE(install.Launch([&](Game&) { StoredSettings::SetString(SaveStore::key, text); }, Game::Bare()));
}

// Reads the text that was written, not the record in memory, so a test can tell a change that was
// saved from one that was only made. Its callers are all inside a launch.
std::string StoredSave() {
    return StoredSettings::GetString(SaveStore::key);
}

/// From the splash to the title, choosing English where the game asks, with the save loaded or refused.
void ReachTitle(Game& game) {
    // One second lets the language question appear. A later launch of the same install may no
    // longer ask it, hence the tap only where the word is seen.
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    Journeys::AwaitScene(game, "Start");
    game.AwaitData();
    // Half a second more lets a window that the loaded data calls for come up, such as the message
    // about an unreadable save, which a caller looks for straight after this.
    game.Run(0.5);
}

// The complete text of a save from the test assets, found relative to the program's folder and not
// to the working directory.
std::string LateGameSave() {
    return Files::Read(AssetFiles::ProgramFolder() / "test-assets/saves/late-game.json");
}

void AwaitMenu(Game& game) {
    // Both conditions are needed: the scene's name alone would let the next tap go out while the
    // loading screen is still up. If the menu is already open and nothing loads, the wait ends at
    // once, so a caller that expects a reload has to see that one through first.
    game.RunUntil("the main menu",
                  [] { return Scenes::ActiveName() == "Character Select" && !UIFunctions::IsLoading(); });
    game.Run(1);
}

/// Opens the machete's details from the inventory of the menu, where the tables' damage of it shows.
void ShowMachete(Game& game, const std::string& screenshot) {
    game.Tap("Inventory");
    game.Run(1);
    game.Tap("Item Slot melee_t1");
    game.Run(1);
    // The 21 is the damage that the test wrote into the service's sheet. Asking both the label and
    // the table's own object tells a table that never arrived from a window that shows it wrongly.
    EXPECT_TRUE(game.Sees("DMG\t\t21"));
    EXPECT_EQ(DataStorage::allWeaponsDict.At("melee_t1")->weaponData->damage, 21);
    game.ExpectTidyText();
    game.Screenshot(screenshot);
}

// Goes straight to the menu without splash or title, so the caller awaits the data first, as the
// menu is built from the record.
void OpenMenu(Game& game) {
    UIFunctions::GoToSceneStatic("Character Select", true);
    AwaitMenu(game);
}

}  // namespace

TEST(DataJourney, WhatIsGainedAtTheFirstLaunchIsThereAtTheNext) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // A new record starts with 500 gold. The 250 earned below make the 750 that the second
        // launch expects.
        EXPECT_EQ(DataStorage::GetGold(), 500);
        EXPECT_THAT(DataStorage::currentData->unlockedWeapons, ElementsAre("melee_t1", "hg_t1", "ar_t1"));
        game.Tap("Inventory");
        game.Run(1);
        for (const char* weapon : {"melee_t1", "hg_t1", "ar_t1"})
            EXPECT_TRUE(game.CanTap(fmt::format("Item Slot {}", weapon)));
        game.Screenshot("data/first launch weapons");

        game.Tap("Inventory Window/Close");
        game.Run(0.5);
        // The call has to grant the items as well as show them: nothing else in this launch gives
        // the quivlet_t2 or the hero "rado" that the next launch looks for.
        PopUp::ShowGetItems({ItemQty("gold", 250), ItemQty("quivlet_t2", 7), ItemQty("rado", 1)}, "Items Earned!",
                            false, true, {}, ItemSource::Stage);
        // A new hero is shown whole before the list may be closed.
        game.RunUntil("the new hero", [&] { return game.CanTap("Full Screen Skin/Close"); });
        game.Run(0.5);
        game.Screenshot("data/first launch new hero");
        game.Tap("Full Screen Skin/Close");
        game.RunUntil("the earned items", [&] { return game.CanTap("Items Earned/Body/OK"); });
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("data/first launch items earned");
        game.Tap("Items Earned/Body/OK");
        game.Run(1);
        // The new hero may bring an offer of her scenes, which has to be out of the way before the
        // menu's buttons can be tapped.
        Journeys::DeclineHeroScenes(game);
        game.Tap("Daily Muffin");
        game.RunUntil("the daily muffins", [&] { return game.CanTap("Items Earned/Body/OK"); });
        game.Run(0.6);
        game.Tap("Items Earned/Body/OK");
        game.Run(0.5);
        game.Tap("Inventory");
        game.Run(1);
        game.Tap("Material");
        game.Run(0.5);
        EXPECT_TRUE(game.CanTap("Item Slot quivlet_t2"));
        game.ExpectTidyText();
        game.Screenshot("data/first launch gains");
        // These five seconds guarantee the lower bound that is checked after the launch, however
        // fast the taps above went.
        game.Run(5);
        // The play time leaves the launch as a text note on the install and is turned back into a
        // number outside, where the second launch compares with it.
        install.Note("play time", fmt::to_string(DataStorage::currentData->playTime.TotalSeconds()));
        game.Quit();
    }));
    const double firstPlay = std::stod(install.Noted("play time"));
    EXPECT_GT(firstPlay, 5);

    // The clock moves between the launches, so the second start meets a player who comes back
    // after a pause.
    install.DeviceClock().Advance(TimeSpan::FromHours(3));
    EXPECT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        Journeys::DeclineHeroScenes(game);
        EXPECT_EQ(DataStorage::GetGold(), 750);
        EXPECT_EQ(DataStorage::currentData->muffin, 5);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 7);
        EXPECT_TRUE(Inventory::IsItemOwned("rado"));
        EXPECT_THAT(DataStorage::currentData->unlockedWeapons, ElementsAre("melee_t1", "hg_t1", "ar_t1"));
        EXPECT_GT(DataStorage::currentData->playTime.TotalSeconds(), firstPlay);
        game.Tap("Inventory");
        game.Run(1);
        game.Tap("Material");
        game.Run(0.5);
        EXPECT_TRUE(game.CanTap("Item Slot quivlet_t2"));
        game.Screenshot("data/relaunch gains kept");
        const double before = DataStorage::currentData->playTime.TotalSeconds();
        game.Run(3);
        // Accepts 1.99 to 4.01 seconds, so a play time that advances in whole seconds passes on
        // whichever side of a tick the three seconds begin.
        EXPECT_NEAR(DataStorage::currentData->playTime.TotalSeconds() - before, 3, 1.01);
    }));
}

TEST(DataJourney, ASaveFromBeforeTheFirstReleaseIsMigratedAndSavedAtOnce) {
    Install install;
    // The amounts lie above what the migration leaves: 250000 gold become 100000, 9000 muffins
    // 4000, 500 quivlet_t1 and 101 stella 100 each, and an energyTalent of 9 becomes 3. The 700 of
    // "unknown_old" are the counterexample and stay as they are. Numbers are written as text, as
    // in the saves that the game stores itself.
    StoreSave(install, R"({"lastVersion": "0.9.5", "highestVersion": "0.9.5", "prologueDone": true,
        "gold": "250000", "muffin": "9000", "ownedItems": {"quivlet_t1": "500", "stella": "101", "unknown_old": "700"},
        "stageResults": {"1-1": ["40"]}, "energyTalent": "9"})");
    EXPECT_TRUE(install.Launch([&](Game& game) {
        ReachTitle(game);
        const SaveDataSecure& save = *DataStorage::currentData;
        // After the first drops of "1-1" came again.
        EXPECT_EQ(save.gold, 100'000);
        EXPECT_EQ(save.muffin, 4000);
        EXPECT_EQ(save.ownedItems.At("quivlet_t1"), 100);
        EXPECT_EQ(save.ownedItems.At("stella"), 100);
        EXPECT_EQ(save.ownedItems.At("unknown_old"), 700);
        EXPECT_TRUE(save.betaTester);
        EXPECT_EQ(save.energyTalent, 3);
        EXPECT_EQ(save.lastVersion, AppSettings::Version());
        EXPECT_EQ(save.highestVersion, AppSettings::Version());
        // The stored text holds no start of an offer, so the load must have set one. Thirty
        // seconds leave room for the way from the splash to the title.
        EXPECT_LT((DateTime::Now() - save.firstOfferStart).TotalSeconds(), 30);

        // The migration saved the record whole, the weapons and heroes that the load gave it among it.
        const Json stored = Json::Parse(StoredSave());
        // The test has not called Save, so whatever stands in the stored text was written by the
        // load itself. Five heroes are found there though the old save named none.
        EXPECT_EQ(stored["betaTester"].Text(), "True");
        EXPECT_EQ(stored["lastVersion"].Text(), AppSettings::Version());
        EXPECT_EQ(stored["charactersProgress"].Members().size(), 5u);
        EXPECT_TRUE(stored["levelWeapons"].Find("ar_t1"));

        Journeys::ReachMenu(game);
        game.Tap("Inventory");
        game.Run(1);
        game.Tap("Material");
        game.Run(0.5);
        game.Screenshot("data/migrated save in the inventory");
    }));
}

TEST(DataJourney, ASaveFromALaterReleaseIsRefusedAndLeftAsItIs) {
    Install install;
    const std::string later = R"({"highestVersion": "99.1.0", "lastVersion": "99.1.0", "gold": "123456"})";
    StoreSave(install, later);
    EXPECT_TRUE(install.Launch([&](Game& game) {
        // The message names the save's version first and the running one second, and is announced
        // before the first Run, during which the load may already report it.
        game.errors.Expect("Error load save: version error: 99.1.0 > " + AppSettings::Version());
        std::vector<std::string> opened;
        // The opener writes to a local of this lambda, so it is taken away again below, before
        // that list goes out of scope. Returning true reports the address as opened.
        Device::UseUrlOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // ReachTitle would not do here: it waits for the "Start" scene, which a refused save never
        // lets the game reach.
        game.Run(1);
        game.Tap("English");
        game.AwaitData();
        game.Run(1);
        // Without a record the game stays where it was.
        EXPECT_EQ(Scenes::ActiveName(), "Splash");
        EXPECT_FALSE(DataStorage::currentData);
        EXPECT_FALSE(UIFunctions::IsLoading());
        EXPECT_FALSE(LoadingScreen::IsShown());
        EXPECT_TRUE(game.Sees("Data version error! Please update to the latest version!"));
        game.ExpectTidyText();
        game.Screenshot("data/later release refused");
        game.Tap("Message/OK");
        EXPECT_THAT(opened, ElementsAre("market://details?id=" + AppSettings::Current().applicationId));
        Device::UseUrlOpener({});
        game.Run(2);
        // With no record loaded, saving has to write nothing. Otherwise an empty record would
        // replace progress that a newer release can still read.
        DataStorage::Save();
        EXPECT_EQ(StoredSave(), later);
    }));
    // Reads the save once more in a launch of its own, so that a write made while the earlier game
    // shut down would show too.
    EXPECT_TRUE(install.Launch([&](Game&) { EXPECT_EQ(StoredSave(), later); }, Game::Bare()));
}

TEST(DataJourney, ATruncatedSaveIsKeptAsideAndThePlayerIsTold) {
    Install install;
    const std::string late = LateGameSave();
    // Half of the text leaves the outermost JSON object unclosed, so it can't be parsed as a
    // whole.
    const std::string truncated = late.substr(0, late.size() / 2);
    StoreSave(install, truncated);
    EXPECT_TRUE(install.Launch([&](Game& game) {
        // Only the start of the message is given, as its end depends on where the parser stops.
        game.errors.Expect("Error load save: ");
        ReachTitle(game);
        EXPECT_TRUE(game.Sees("Your save could not be read. A copy of it has been kept, and a new game begins."));
        game.ExpectTidyText();
        game.Screenshot("data/unreadable save kept aside");
        game.Tap("Message/OK");
        EXPECT_EQ(DataStorage::GetGold(), 500);
        EXPECT_EQ(StoredSettings::GetString(SaveStore::backupKey), truncated);
        Journeys::ReachMenu(game);
    }));
    // The second start finds the new game's save, so there is no message, and the copy kept aside
    // must still be the broken text and not have been replaced by the new save. The finished
    // prologue shows that progress made after the failure was stored as well.
    EXPECT_TRUE(install.Launch([&](Game& game) {
        ReachTitle(game);
        EXPECT_FALSE(game.Sees("could not be read"));
        EXPECT_EQ(StoredSettings::GetString(SaveStore::backupKey), truncated);
        EXPECT_THAT(StoredSave(), HasSubstr(R"("gold": "500")"));
        EXPECT_TRUE(DataStorage::currentData->prologueDone);
    }));
}

TEST(DataJourney, LaterTablesOfTheServiceAreAdoptedAndOutliveItsAbsence) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        // The sheets are changed before the game runs on to the menu, so its fetch already finds
        // the later tables.
        SheetStore& sheets = game.GetService().Sheets();
        AnnounceMainSheets(sheets, "12/20/2026", "1.9.1", "The machete bites harder.");
        // The main sheets announce 1.0.1 for the large ones, which carry the same number. The
        // machete's damage lies in the main set and the word for "close" in the large one, so a
        // changed cell in each shows that both were adopted.
        sheets.SetCell("main", "Sheet Data", "0", "versionBigData", "1.0.1");
        sheets.SetCell("main", "Weapon Data", "melee_t1", "damage", "21");
        sheets.SetCell("large", "Sheet Data", "0", "lastUpdate", "12/20/2026");
        sheets.SetCell("large", "Sheet Data", "0", "versionBigData", "1.0.1");
        sheets.SetCell("large", "Language Data", "close", "textEN", "Close it");
        Journeys::ReachMenu(game);
        EXPECT_TRUE(DataStorage::dataSynced);
        // One cache for each set of tables. They are what the second launch has to live on.
        EXPECT_TRUE(std::filesystem::exists(game.GetInstall().DataPath() / "cache.dat"));
        EXPECT_TRUE(std::filesystem::exists(game.GetInstall().DataPath() / "bigCache.dat"));
        EXPECT_TRUE(TextureCache::Textures().Contains("local://pictures/events/honey_picnic.png"));
        EXPECT_TRUE(game.Sees("v1.9.1\nThe machete bites harder."));
        game.ExpectTidyText();
        game.Screenshot("data/later tables announce their version");
        game.Tap("Update Window/OK");
        game.Run(0.5);
        if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
        // Taps through whatever tutorial is open. The first wait of 1.5 seconds lets it appear,
        // the later ones of 0.6 let the next step settle, and with no "Next" to tap the loop does
        // nothing.
        for (game.Run(1.5); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
        ShowMachete(game, "data/the machete of the later tables");
    }));

    EXPECT_TRUE(install.Launch([](Game& game) {
        game.GetService().SetFault(Service::Fault::down);
        game.errors.Expect("FetchSheet : Server returned");
        game.errors.Allow("local://time Error: ");
        // Signing in needs the service too; the game goes on without.
        game.errors.Allow("Can't connect to server (error 2)");
        Journeys::ReachMenu(game);
        // Nothing was fetched this time, so the changed word here and the damage of 21 below can
        // only come from what the first launch kept on the device.
        EXPECT_FALSE(DataStorage::dataSynced);
        EXPECT_EQ(LanguageController::GetText("close"), "Close it");
        EXPECT_FALSE(game.Sees("The machete bites harder."));
        EXPECT_EQ(DataStorage::GetGold(), 500);
        game.Screenshot("data/the menu without the service");
        ShowMachete(game, "data/the machete without the service");
    }));
}

TEST(DataJourney, TheFirstMondayOfAMonthResetsTheDayTheWeekAndTheMonthOnce) {
    // Sunday 31 January, ten minutes before the game's Monday 1 February begins at 17:00 UTC.
    Install install(DateTime(2027, 1, 31, 16, 50));
    ASSERT_TRUE(install.Launch(
        [](Game& game) {
            game.AwaitData();
            OpenMenu(game);
            SaveDataSecure& save = *DataStorage::currentData;
            // The game's day begins at 17:00 UTC, which puts its clock seven hours ahead: 16:50
            // UTC is 23:50 there, still day 31.
            EXPECT_EQ(save.onlineTime.Day(), 31);
            // The three passes are to be cleared by the change of date. The four quivlet_t1 are
            // there to show that ordinary items are left alone.
            Inventory::ConsumeOrAddItems(
                ItemCounts{{"sun_ticket", 2}, {"trail_ticket", 3}, {"moon_ticket", 1}, {"quivlet_t1", 4}}, true,
                ItemSource::Stage);
            // Emptied so that the refill to 3 can be seen, then saved, as the next launch starts
            // from the stored record.
            save.energyBlueprint = 0;
            save.energyEvent = 0;
            DataStorage::Save();
        },
        Game::NoScene()));

    // The second start comes at about 16:55 UTC, with the border still ahead, so loading by itself
    // must not announce a change.
    install.DeviceClock().Advance(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(install.Launch(
        [](Game& game) {
            std::vector<std::string> heard;
            // Subscribed before the data loads, so a change announced too early, during the start,
            // would be heard as well.
            OnlineTime::OnDayChange.SubscribeForever([&] { heard.push_back("day"); });
            OnlineTime::OnWeekChange.SubscribeForever([&] { heard.push_back("week"); });
            OnlineTime::OnMonthChange.SubscribeForever([&] { heard.push_back("month"); });
            game.AwaitData();
            OpenMenu(game);
            EXPECT_THAT(heard, testing::IsEmpty());
            EXPECT_EQ(Inventory::GetItemQty("sun_ticket"), 2);

            // The service's clock is moved, not the device's. At 17:01 the game's day is one
            // minute old, and day, week and month have all turned in the same step, which is why
            // the three events are expected together and in this order.
            game.GetService().SetUtcNow(DateTime(2027, 1, 31, 17, 1));
            UIFunctions::ReloadScene();
            game.RunUntil("the change of date", [&] { return game.Sees("Date changed. The scene will refresh"); });
            EXPECT_THAT(heard, ElementsAre("day", "week", "month"));
            game.Run(1);
            game.Screenshot("data/the date changes on the menu");

            SaveDataSecure& save = *DataStorage::currentData;
            EXPECT_EQ(save.onlineTime.Month(), 2);
            for (const char* pass : {"sun_ticket", "trail_ticket", "moon_ticket"})
                EXPECT_EQ(Inventory::GetItemQty(pass), 0) << pass;
            EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 4);
            EXPECT_EQ(save.energyBlueprint, 3);
            EXPECT_EQ(save.energyEvent, 3);

            game.Tap("OK");
            game.RunUntil("the menu again", [] { return !UIFunctions::IsLoading(); });
            AwaitMenu(game);
            // The scene has been loaded again since, with the new date already on the record, so a
            // second round of events here would mean a second reset.
            EXPECT_THAT(heard, ElementsAre("day", "week", "month"));
        },
        Game::NoScene()));
}

TEST(DataJourney, TheRoguelikeDoorStaysLockedUntilTheFirstStageIsCleared) {
    Game game(Game::NoScene());
    game.AwaitData();
    // The announcement, the prologue and four tutorials are marked as seen, so that nothing lies
    // over the door when it is tapped.
    DataStorage::currentData->annShown = true;
    DataStorage::currentData->prologueDone = true;
    for (const char* tutorial : {"first steps", "customize", "gacha", "lodge"})
        StoredSettings::SetInt(fmt::format("tutorial {}", tutorial), 1);
    UIFunctions::GoToSceneStatic("Character Select", true);
    Journeys::AwaitScene(game, "Character Select");
    game.Screenshot("data/menu with a locked door");
    game.Tap("Roguelike Lock");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Clear stage 1-1 to unlock."));
    game.ExpectTidyText();
    game.Screenshot("data/locked door explained");
    game.Tap("OK");

    // A single result for "1-1" counts as clearing it. The menu is then opened afresh, so that it
    // is built from the changed record.
    DataStorage::currentData->stageResults["1-1"] = {52};
    UIFunctions::GoToSceneStatic("Character Select", true);
    Journeys::AwaitScene(game, "Character Select");
    Journeys::CloseFirstSights(game);
    // Both are asked, since a lock that is gone doesn't yet prove that the door beneath can be
    // tapped.
    EXPECT_FALSE(game.CanTap("Roguelike Lock"));
    EXPECT_TRUE(game.CanTap("Roguelike"));
}
