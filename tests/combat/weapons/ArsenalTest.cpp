/*
 * Checks that the heroes' weapons are known items with pictures of their own, puts one of each
 * into the inventory, and then opens the inventory window to read the names in its slots. The
 * first loop has to finish before the window is spawned, so that there are weapons to show.
 */
#include <set>

#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"

using Arsenal = HubTest;

TEST_F(Arsenal, EveryWeaponOfTheHeroesIsAnItemWithAPictureAndANameOfItsOwn) {
    std::set<const Sprite*> pictures;
    for (const Ref<Weapon>& weapon : GlobalReferences::Instance().allWeapons) {
        ASSERT_TRUE(Inventory::AllItems().Contains(weapon->Id())) << weapon->Id();
        EXPECT_TRUE(weapon->Icon()) << weapon->Id();
        // The set compares sprite addresses, so insert reports false when two weapons use the same
        // sprite object.
        EXPECT_TRUE(pictures.insert(weapon->Icon().Get()).second) << weapon->Id() << " shares its picture";
        Inventory::AddItem(weapon->Id(), 1);
    }
    EXPECT_GE(pictures.size(), 24);

    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    Spawn(Assets::Load<SceneObject>("templates/inventory/Inventory Window"), canvas);
    game.Run(1);
    int slots = 0;
    for (const Ref<ItemSlotPref>& slot : World::FindComponents<ItemSlotPref>()) {
        const std::string& name = slot->nameText->Text();
        EXPECT_EQ(name.find('_'), std::string::npos) << "a raw id: " << name;
        ++slots;
    }
    // A lower bound, which leaves room for items that are not weapons.
    EXPECT_GE(slots, static_cast<int>(pictures.size()));
    game.ExpectTidyText();
    game.Screenshot("inventory/weapons");
}
