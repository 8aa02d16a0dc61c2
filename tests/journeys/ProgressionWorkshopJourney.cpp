/*
 * Drives the game by taps through one long upgrade path: craft a rifle, raise it to its level cap,
 * evolve it, put on a costume and an accessory, then enter a stage. Gold and items go straight
 * into the save data first, and each step then compares what the panel shows with what the save
 * holds. The steps build on one another, so a failed craft spoils the prices and levels checked
 * after it. A second launch on the same install grants and equips nothing, so its stage check can
 * pass only on what the first launch left stored.
 */
#include "app/language/LanguageController.h"
#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/tables/FormulaData.h"
#include "platform/core/Lists.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/equipment/EvolveIndicator.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

// Looked up afresh on each call and dereferenced without a check, so the panel has to be in the
// scene before this or WorkshopText is used.
SceneObject& Workshop() {
    return *World::Find("Upgrade Panel");
}

std::string WorkshopText(const std::string& path) {
    return Workshop().At("Frame/Body/Page/" + path).GetComponent<Label>()->Text();
}

/// Her model in the stage: the weapon in her first slot, her skin and the accessory of her first slot.
void ExpectDressedFighter() {
    const Ref<PlayerController> fighter = PlayerController::Instance();
    // A fatal assertion returns from this helper only, not from the test that called it. It stands
    // here to guard the dereferences below.
    ASSERT_TRUE(fighter->weapons[0]);
    EXPECT_EQ(fighter->weapons[0]->Id(), "sn_t2") << "the crafted rifle is in her first slot";
    // Nineteen raises take the rifle from 1 to 20, and the evolve itself adds the last level.
    EXPECT_EQ(fighter->weapons[0]->Level(), 21);
    const Ref<SkinChanger> skin = fighter->Self().GetComponentInChildren<SkinChanger>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->CurrentSkin(), "vovev_snowfall");
    const Ref<AccChanger> accessories = fighter->Self().GetComponentInChildren<AccChanger>();
    ASSERT_TRUE(accessories);
    ASSERT_TRUE(accessories->equippedAccs[0]) << "her toque hangs on her head";
    EXPECT_EQ(accessories->equippedAccs[0]->Parent()->Name(), "Acc_Head");
}

}  // namespace

TEST(ProgressionJourney, ACraftedRifleRaisedAndEvolvedGoesIntoAStageWithHerOutfitAndToque) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        DataStorage::currentData->gold = 100000;
        Inventory::AddItem("quivlet_t1", 20);
        // The evolve uses up both blueprints, and the count is later expected to be exactly 0, so
        // granting a third would break that check.
        Inventory::AddItem("blueprint_sniper", 2);
        Inventory::AddItem("vovev_snowfall");
        Inventory::AddItem("chef_hat");
        DataStorage::Save();

        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        game.Tap("Equipment Window/Weapon Slots/Weapon 1");
        game.Run(0.3);
        game.Tap("Equipment Window/Snipers Filter");
        game.Run(0.3);
        // The same node is checked again after the craft, when it must be inactive.
        ASSERT_TRUE(World::Find("Grid/Viewport/Content/sn_t2/Locked")->IsActive())
            << "a new player has not made it yet";
        game.Tap("Grid/Viewport/Content/sn_t2");
        game.Run(0.3);
        game.Tap("Equipment Window/Actions/Upgrade");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Upgrade Panel/Frame/Body/Page/Costs/Actions/Make")->IsActive());
        // The cast drops any fraction, so a result of 812.7 would count as 812, both in the label
        // and in the gold sum below.
        const int craftPrice = static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 10, 50));
        EXPECT_EQ(WorkshopText("Costs/Price/Amount"), LanguageController::Number(craftPrice))
            << "crafting costs the tenth level";
        game.ExpectTidyText();
        game.Screenshot("progression/workshop craft");
        // Read just before the tap, so the check is on the difference and doesn't depend on how
        // much gold was granted.
        int gold = DataStorage::currentData->gold;
        game.Tap("Upgrade Panel/Frame/Body/Page/Costs/Actions/Make");
        game.Run(0.8);
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->unlockedWeapons, "sn_t2"));
        EXPECT_EQ(DataStorage::currentData->gold, gold - 100 - craftPrice) << "its gold material and the price";
        EXPECT_FALSE(World::Find("Grid/Viewport/Content/sn_t2/Locked")->IsActive());
        game.Tap("Equipment Window/Actions/Equip");
        game.Run(0.3);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons[0], "sn_t2");

        game.Tap("Equipment Window/Actions/Upgrade");
        game.AwaitText("Lv 1/20");
        // The counter isn't compared with the game inside the loop. A tap that failed to raise the
        // rifle shows up afterwards, when the label falls short of 20/20.
        for (int level = 1; level < 20; ++level) {
            game.Tap("Upgrade Panel/Frame/Body/Page/Costs/Actions/Raise");
            game.Run(0.1);
        }
        EXPECT_EQ(WorkshopText("Weapon/Level"), "Lv 20/20");
        EXPECT_TRUE(game.Sees("Evolve"));
        // The fraction is dropped before multiplying: 100.5 would give 5 * 100 = 500, not 502.
        const int evolvePrice = 5 * static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 20, 50));
        EXPECT_EQ(WorkshopText("Costs/Price/Amount"), LanguageController::Number(evolvePrice))
            << "five times the step's gold";
        // The blueprint is recognised by its icon in whichever slot it sits, so the order of the
        // materials doesn't matter.
        EXPECT_TRUE(std::ranges::any_of(World::Find("Upgrade Panel/Frame/Body/Page/Costs/Materials")->Children(),
                                        [](const Ref<SceneObject>& slot) {
                                            return slot->At("Mask/Icon").GetComponent<Image>()->GetSprite() ==
                                                   Inventory::GetItem("blueprint_sniper")->icon;
                                        }))
            << "the evolve lists its blueprints";
        game.ExpectTidyText();
        game.Screenshot("progression/workshop evolve");
        // Taken again because the raises have spent gold since the first reading.
        gold = DataStorage::currentData->gold;
        // The button that raised the levels also evolves: at 20/20 one tap moves the rifle to
        // level 21 and its cap to 40.
        game.Tap("Upgrade Panel/Frame/Body/Page/Costs/Actions/Raise");
        game.Run(0.8);
        EXPECT_EQ(WorkshopText("Weapon/Level"), "Lv 21/40");
        EXPECT_EQ(Inventory::GetItemQty("blueprint_sniper"), 0);
        EXPECT_EQ(DataStorage::currentData->gold, gold - evolvePrice - 200)
            << "the price and its doubled gold material";
        const Image& pip = *Workshop().At("Frame/Body/Page/Weapon/Pips").Child(0).GetComponent<Image>();
        EXPECT_TRUE(pip.Self().IsActive());
        // Index 0 holds the unlit sprite, so a pip showing a different one counts as lit.
        EXPECT_NE(pip.GetSprite(),
                  Workshop().At("Frame/Body/Page/Weapon/Pips").GetComponent<EvolveIndicator>()->onOffSprite[0])
            << "the common rifle's one pip is lit";
        game.Screenshot("progression/workshop evolved");
        game.Tap("Upgrade Panel/Frame/Close");
        game.Run(0.5);

        game.Tap("Equipment Window/Outfit Slots/Costume");
        game.Run(0.3);
        game.Tap("Grid/Viewport/Content/vovev_snowfall");
        game.Run(0.3);
        game.Tap("Equipment Window/Outfit Slots/Accessory 1");
        game.Run(0.3);
        // This cell goes by a display name while the costume's cell goes by its item id. The save
        // holds the id chef_hat, as checked below.
        game.Tap("Grid/Viewport/Content/Chef's Toque");
        game.Run(0.5);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().currentSkin, "vovev_snowfall");
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[0], "chef_hat");
        game.ExpectTidyText();
        game.Screenshot("progression/equipment dressed");
        game.Tap("Equipment Window/Close");
        game.Run(0.5);

        Journeys::StartFirstStage(game);
        game.Run(1);
        ExpectDressedFighter();
        game.Screenshot("progression/stage dressed");
    }));
    // No equipment window is opened this time, so rifle, level, skin and toque must all come from
    // storage.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        Journeys::StartFirstStage(game);
        game.Run(1);
        ExpectDressedFighter();
        game.Screenshot("progression/stage dressed after restart");
    }));
}
