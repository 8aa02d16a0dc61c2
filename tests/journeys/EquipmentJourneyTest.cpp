/*
 * Equips a weapon on a new hero, raises it by one level, and starts the game again to see that
 * both were kept. The second launch shares only the install with the first, so its checks rest on
 * the stored record.
 */
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/ui/Image.h"
#include "progression/characters/CharacterSelect.h"
#include "support/Game.h"
#include "support/Journeys.h"

TEST(EquipmentJourney, ANewHeroTakesAWeaponIntoHerSlotAndKeepsItAfterARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons[0], "") << "a new record equips nothing";
        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Tap a slot, then a weapon"));
        game.ExpectTidyText();
        game.Screenshot("equipment/opened");
        game.Tap("Equipment Window/Weapon Slots/Weapon 1");
        game.Run(0.5);
        game.Tap("Grid/Viewport/Content/ar_t1");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Trail Carbine"));
        game.ExpectTidyText();
        game.Screenshot("equipment/inspected");
        game.Tap("Equipment Window/Actions/Equip");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Weapon 1")->At("Mask/Icon Weapon").GetComponent<Image>()->GetSprite());
        game.Screenshot("equipment/equipped");

        game.Tap("Equipment Window/Actions/Upgrade");
        // The weapon begins at level 1 of 20. Waiting for the text also makes sure that the panel
        // shows it before the gold is noted.
        game.AwaitText("Lv 1/20");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("equipment/workshop");
        // Taken just before the raise and compared only for having fallen, so the test holds
        // whatever the tables charge.
        const int gold = DataStorage::currentData->gold;
        game.Tap("Upgrade Panel/Actions/Raise");
        game.AwaitText("Lv 2/20");
        EXPECT_LT(DataStorage::currentData->gold, gold);
        game.Screenshot("equipment/upgraded");
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons[0], "ar_t1");
        // The record keeps an id. This also checks that the id is resolved to the weapon itself
        // after a restart.
        EXPECT_EQ(DataStorage::EquippedWeapons()[0]->Id(), "ar_t1");
        EXPECT_EQ(DataStorage::currentData->levelWeapons.At("ar_t1"), 2) << "the upgrade is kept";
    }));
}
