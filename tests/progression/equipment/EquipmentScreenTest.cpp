/*
 * Tests the equipment window and its workshop panel on the real templates, by calling the handlers
 * that the buttons would call. A slot is picked first, which fills the list, then an entry, and
 * then an action such as equipping, raising or crafting. Results are read from the player's
 * record, the weapon slots and the objects on the screen, since these must agree. The workshop
 * tests build on the same fixture, set gold, materials and weapon levels by hand, and call
 * RefreshText so that the panel sees them.
 */
#include "app/language/LanguageController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "data/save/SaveStore.h"
#include "platform/core/Lists.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "data/tables/FormulaData.h"
#include "progression/equipment/EquipmentController.h"
#include "progression/equipment/UpgradeEquipment.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/ItemDetails.h"
#include "support/Game.h"

namespace {

/// The real screen, opened on a new player's record.
class EquipmentScreen : public HubTest {
protected:
    // Not part of the constructor, so a test can prepare the record before the window reads it,
    // and can open a second window after destroying the first.
    void Open() {
        window = Spawn(Assets::Load<SceneObject>("templates/equipment/Equipment Window"), canvas);
        screen = window->GetComponent<EquipmentController>();
        game.Step(2);
    }

    static Ref<Weapon> WeaponOf(const std::string& id) { return DataStorage::allWeaponsDict.At(id); }
    static DataStorage::WeaponSlots& Slots(const std::string& hero) {
        // Indexing adds an empty entry for a hero that has none, so this can be called for any
        // name.
        return DataStorage::instance->characterWeapons[hero];
    }
    static std::string Hero() { return CharacterSelect::SelectedCharacter()->Name(); }
    SceneObject& At(const std::string& path) const { return window->At(path); }
    SceneObject& List() const { return *screen->EquipmentList(); }
    // The names of the active entries in their order on the screen. For weapons the name of an
    // entry is the weapon's id; hidden entries are left out.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const Ref<SceneObject>& entry : List().Children())
            if (entry->IsActive()) ids.push_back(entry->Name());
        return ids;
    }

    // The initializer runs after the base class is built, so the game is there to spawn into. The
    // window and the screen stay null until Open.
    Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Menu" />)");
    Ref<SceneObject> window;
    Ref<EquipmentController> screen;
};

}  // namespace

TEST_F(EquipmentScreen, AWeaponMovesBetweenSlotsAndTwoHeroesMayHoldTheSameOne) {
    Open();
    const Ref<Weapon> carbine = WeaponOf("ar_t1");
    EXPECT_FALSE(Listed().empty()) << "the window opens on the first slot, with the weapons for it beside";
    // No slot is clicked first, so this relies on the first slot being chosen when the window
    // opens.
    screen->EquipmentOnClick(carbine);
    screen->EquipWeapon();
    EXPECT_EQ(Slots(Hero())[0], carbine);

    screen->SlotEquipmentOnClick(0);
    screen->EquipmentOnClick(carbine);
    screen->EquipWeapon();
    // One hero holds a weapon in one slot at a time, so after equipping it in slot 2 nothing may
    // be left in slot 0.
    screen->SlotEquipmentOnClick(2);
    screen->EquipmentOnClick(carbine);
    screen->EquipWeapon();
    EXPECT_FALSE(Slots(Hero())[0]);
    EXPECT_EQ(Slots(Hero())[2], carbine);
    EXPECT_EQ(DataStorage::currentData->charactersProgress.At(Hero()).equippedWeapons[2], "ar_t1") << "saved";
    // Slots count from 0 in the code and from 1 in the names on the screen, so slot 2 is Weapon 3.
    EXPECT_TRUE(At("Frame/Body/Page/Loadout/Weapon Slots/Weapon 3/Mask/Icon Weapon").GetComponent<Image>()->GetSprite());

    const std::string first = Hero();
    for (const auto& [name, hero] : DataStorage::instance->allCharacters) {
        // The first other unlocked hero is enough; the return below ends the test there. If the
        // loop finds none, the test fails instead of passing without a check.
        if (name == first || !CharacterSelect::IsCharacterUnlocked(name)) continue;
        screen->ChangeCharacter(*hero);
        screen->SlotEquipmentOnClick(1);
        screen->EquipmentOnClick(carbine);
        screen->EquipWeapon();
        EXPECT_EQ(Slots(name)[1], carbine);
        // The rule of one slot at a time holds within a hero, so the first hero must not lose the
        // weapon.
        EXPECT_EQ(Slots(first)[2], carbine);
        return;
    }
    ADD_FAILURE() << "a new record unlocks a second hero";
}

TEST_F(EquipmentScreen, UnlockedWeaponsComeFirstByRarityThenIdAndTheStoryWeaponWaitsForItsScene) {
    Open();
    screen->SlotEquipmentOnClick(0);
    const std::vector<std::string> ids = Listed();
    ASSERT_FALSE(ids.empty());
    const auto unlocked = [](const std::string& id) {
        return std::ranges::count(DataStorage::currentData->unlockedWeapons, id) > 0;
    };
    // The enum is compared by its number, so a lower rarity comes first.
    const auto rarity = [](const std::string& id) { return static_cast<int>(Inventory::GetItem(id)->itemData->rarity); };
    // Checking neighbours is enough to prove the whole order. Two locked weapons next to each
    // other are not compared, so their order is left open.
    for (size_t i = 1; i < ids.size(); ++i) {
        const std::string& a = ids[i - 1];
        const std::string& b = ids[i];
        EXPECT_TRUE(unlocked(a) || !unlocked(b)) << a << " before " << b;
        if (unlocked(a) && unlocked(b)) EXPECT_TRUE(rarity(a) < rarity(b) || (rarity(a) == rarity(b) && a < b)) << a << " " << b;
    }
    // Hidden means missing from the list altogether, not shown as locked.
    EXPECT_EQ(std::ranges::count(ids, "ar_t4"), 0);
    EXPECT_FALSE(List().At(ids.back()).At("Text").GetComponent<Label>()->Text().empty());
    // Unlocked weapons come first, so the two ends of the list give one locked and one unlocked
    // entry, as long as the record has some of both.
    EXPECT_TRUE(List().At(ids.back()).At("Locked").IsActive());
    EXPECT_FALSE(List().At(ids.front()).At("Locked").IsActive());

    DataStorage::currentData->conversationsWatched.push_back("Stage 2-7 Start");
    // The window is destroyed and built again, so the list is checked as a fresh opening makes it
    // after the scene was watched.
    window->Destroy();
    game.Step();
    Open();
    screen->SlotEquipmentOnClick(0);
    EXPECT_EQ(std::ranges::count(Listed(), "ar_t4"), 1);
    EXPECT_EQ(std::ranges::count(EquipmentController::hiddenWeapons, WeaponOf("ar_t4")), 0);

    screen->ChangeCategory(static_cast<int>(WeaponType::sniper));
    for (const std::string& id : Listed()) EXPECT_EQ(WeaponOf(id)->weaponData->weaponType, WeaponType::sniper) << id;
}

TEST_F(EquipmentScreen, ALockedAccessoryOrSkinIsTriedOnButNotKept) {
    Open();
    // Takes whichever accessory comes first, so the test does not depend on a certain id. The
    // assertions below stop it if there is none or the player already owns it.
    const Ref<Item> accessory = [] {
        for (const Ref<Item>& item : Inventory::AllItemsArray())
            if (item->itemCategory == ItemCategory::accessories) return item;
        return Ref<Item>();
    }();
    ASSERT_TRUE(accessory);
    ASSERT_FALSE(Inventory::IsItemOwned(accessory->Id()));
    screen->SlotAccOnClick(0);
    // Entries for accessories are named after the item's name, not after its id as those for
    // weapons are.
    List().At(accessory->itemData->itemName).GetComponent<Button>()->Click();
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[0], "");
    Image& icon = *At("Frame/Body/Page/Loadout/Outfit Slots/Accessory 1/Mask/Icon").GetComponent<Image>();
    EXPECT_FALSE(icon.GetSprite());

    Inventory::AddItem(accessory->Id());
    // Clicking the slot after the grant fills the list anew, so the entry now counts as owned. The
    // second slot is used, which leaves the first as proof that trying on kept nothing.
    screen->SlotAccOnClick(1);
    List().At(accessory->itemData->itemName).GetComponent<Button>()->Click();
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[1], accessory->Id());
    EXPECT_EQ(At("Frame/Body/Page/Loadout/Outfit Slots/Accessory 2/Mask/Icon").GetComponent<Image>()->GetSprite(),
              accessory->icon);
    // This entry stands in the list beside the accessories and empties the chosen slot.
    List().At("remove Button").GetComponent<Button>()->Click();
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[1], "");

    screen->CostumeSlotOnClick();
    // A copy, since a reference to the record would change along with a skin that was wrongly
    // kept.
    const std::string worn = CharacterSelect::SelectedCharacterProgress().currentSkin;
    for (const Ref<SceneObject>& entry : List().Children()) {
        // Only active entries are asked for their lock; the first condition keeps the lookup away
        // from the hidden ones.
        if (!entry->IsActive() || !entry->At("Locked").IsActive()) continue;
        entry->GetComponent<Button>()->Click();
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().currentSkin, worn) << entry->Name();
    }
}

TEST_F(EquipmentScreen, TheDetailsAndTheSpecialEffectFollowTheInspectedWeapon) {
    Open();
    // The instance may still be null before the details are first opened, so it is tested before
    // its object is used.
    const auto detailsShown = [] { return ItemDetails::instance && ItemDetails::instance->Self().IsActiveInHierarchy(); };
    EXPECT_FALSE(At("Frame/Body/Page/Loadout/Actions/Details").IsActive()) << "no weapon to tell of";
    EXPECT_FALSE(At("Frame/Body/Page/Loadout/Weapon Info/Numbers/Stat Names").IsActive());
    screen->DetailClick();
    game.Step();
    EXPECT_FALSE(detailsShown()) << "nothing is inspected at the opening";

    screen->SlotEquipmentOnClick(0);
    // The handler can also be given the button of the entry, as a real click would do; other tests
    // leave it out.
    screen->EquipmentOnClick(WeaponOf("ar_t1"), List().At("ar_t1").GetComponent<Button>());
    EXPECT_TRUE(At("Frame/Body/Page/List Side/Special Effect").IsActive());
    EXPECT_EQ(At("Frame/Body/Page/List Side/Special Effect/Text").GetComponent<Label>()->Text(),
              LanguageController::GetText("no special effect"));
    EXPECT_TRUE(screen->SelectedWeapon());
    EXPECT_TRUE(At("Frame/Body/Page/Loadout/Actions/Equip").IsActive());
    EXPECT_TRUE(At("Frame/Body/Page/Loadout/Weapon Info/Numbers/Stat Names").IsActive());
    screen->DetailClick();
    game.Step();
    ASSERT_TRUE(detailsShown());
    EXPECT_EQ(ItemDetails::instance->CurrentItem()->Id(), "ar_t1");

    // Closed by hand, so that the last check can tell a new opening from the one above.
    ItemDetails::instance->Self().SetActive(false);
    screen->CostumeSlotOnClick();
    EXPECT_FALSE(At("Frame/Body/Page/Loadout/Actions/Details").IsActive());
    // Changing to the costume slot has to clear the inspected weapon as well as hide the button,
    // since the handler is called here without the button.
    screen->DetailClick();
    game.Step();
    EXPECT_FALSE(detailsShown()) << "the costume slot holds no weapon";
}

TEST_F(EquipmentScreen, TheHintsShowUntilAFourthWeaponAndTheBarsShowTodaysEnergy) {
    // Set before Open, because the bars are filled from the record. A full bar is 3, so 2 fills
    // two thirds.
    DataStorage::currentData->energyBlueprint = 2;
    DataStorage::currentData->energyTalent = 0;
    Open();
    window->SetActive(true);
    game.Step();
    EXPECT_TRUE(At("Frame/Body/Tutorials").IsActive());
    // The 2.f keeps this a division of floats; 2 / 3 in whole numbers would be 0.
    EXPECT_FLOAT_EQ(At("Frame/Body/Page/Hero/Energy/Blueprint Energy/Fill").GetComponent<Image>()->FillAmount(),
                    2.f / 3);
    EXPECT_FLOAT_EQ(At("Frame/Body/Page/Hero/Energy/Talent Energy/Fill").GetComponent<Image>()->FillAmount(), 0);

    DataStorage::currentData->unlockedWeapons.push_back("sn_t1");
    // Adding to the record does not redraw the window. Turning it off and on makes it decide again
    // whether to show the hints.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_FALSE(At("Frame/Body/Tutorials").IsActive());
}

namespace {

/// The workshop panel of the equipment screen, opened on a weapon.
class Workshop : public EquipmentScreen {
protected:
    // Opens the panel the way a player gets there: slot, weapon, panel. Levels and the record have
    // to be set before this, or be followed by RefreshText.
    Ref<UpgradeEquipment> OpenOn(const std::string& id) {
        Open();
        screen->SlotEquipmentOnClick(0);
        screen->EquipmentOnClick(WeaponOf(id));
        SceneObject& panel = At("Frame/Body/Upgrade Panel");
        panel.SetActive(true);
        game.Step();
        return panel.GetComponent<UpgradeEquipment>();
    }
    std::string Shown(const std::string& name) const {
        return At("Frame/Body/Upgrade Panel/Frame/Body/Page/" + name).GetComponent<Label>()->Text();
    }
    Button& PanelButton(const std::string& name) const {
        return *At("Frame/Body/Upgrade Panel/Frame/Body/Page/Costs/Actions/" + name).GetComponent<Button>();
    }
    // The record and the weapon each hold the level, so writing the record is not enough:
    // LoadLevel makes the weapon take it over.
    static void SetLevel(const std::string& id, int level) {
        DataStorage::currentData->levelWeapons[id] = level;
        WeaponOf(id)->LoadLevel();
    }
};

}  // namespace

TEST(WorkshopTexts, TheLevelReadsAgainstTheEndOfItsStageOfTwenty) {
    // The end is the next multiple of 20 that is not below the level. So 20 still reads against
    // 20, and 21 is the first to read against 40.
    for (const auto& [level, text] : {std::pair{1, "Lv 1/20"}, {7, "Lv 7/20"}, {20, "Lv 20/20"}, {21, "Lv 21/40"},
                                      {40, "Lv 40/40"}})
        EXPECT_EQ(UpgradeEquipment::LevelText(level), text);
}

TEST_F(Workshop, AnEvolveTakesMaterialsByTheMultiplierTheTieredQuivletAndBlueprints) {
    SetLevel("sn_t1", 20);
    const std::optional<UpgradeEquipment::ItemCounts> needed = UpgradeEquipment::EvolveRequirement(*WeaponOf("sn_t1"));
    ASSERT_TRUE(needed);
    // (3 + 1) * 2 = 8: the tiered quivlet is added before the multiplier is applied.
    EXPECT_EQ(needed->ValueOr("quivlet_t3"), 8) << "3 of its materials and 1 tiered quivlet, twice";
    EXPECT_EQ(needed->ValueOr("gold"), 600);
    EXPECT_EQ(needed->ValueOr("blueprint_sniper"), 4) << "a rare weapon's first evolve";

    SetLevel("th_t1", 20);
    // A weapon of this type asks for handgun blueprints. Their number is the first entry in the
    // row of its rarity, as this is its first evolve.
    EXPECT_EQ(UpgradeEquipment::EvolveRequirement(*WeaponOf("th_t1"))->ValueOr("blueprint_handgun"),
              GlobalReferences::Instance().blueprintsNeeded.At(Inventory::GetItem("th_t1")->itemData->rarity)[0]);
    // Level 7 is not the end of a stage, so there is no evolve to price. The answer is an empty
    // optional and a logged error, not an empty list that would look free.
    SetLevel("sn_t1", 7);
    game.errors.Expect("no evolve multiplier");
    EXPECT_FALSE(UpgradeEquipment::EvolveRequirement(*WeaponOf("sn_t1")));
}

TEST_F(Workshop, AStepCostsGoldAndTheEvolveStepFiveTimesAsMuchAndItsMaterials) {
    DataStorage::currentData->unlockedWeapons.push_back("sn_t1");
    SetLevel("sn_t1", 19);
    const Ref<UpgradeEquipment> panel = OpenOn("sn_t1");
    const int step = WeaponOf("sn_t1")->Price();
    // One gold short. Both the button and Upgrade must refuse, since Upgrade can be called without
    // the button.
    DataStorage::currentData->gold = step - 1;
    panel->RefreshText();
    EXPECT_FALSE(PanelButton("Raise").IsInteractable());
    panel->Upgrade();
    EXPECT_EQ(WeaponOf("sn_t1")->Level(), 19) << "too little gold changes nothing";

    // A plain step takes only its price, so exactly the extra 5000 remain.
    DataStorage::currentData->gold = step + 5000;
    panel->RefreshText();
    panel->Upgrade();
    EXPECT_EQ(WeaponOf("sn_t1")->Level(), 20);
    EXPECT_EQ(DataStorage::currentData->gold, 5000);
    EXPECT_EQ(Shown("Weapon/Level"), "Lv 20/20");
    EXPECT_FALSE(PanelButton("Raise").IsInteractable()) << "the evolve's materials are missing";

    const UpgradeEquipment::ItemCounts needed = panel->MaterialsRequired();
    // Passing true adds the items instead of taking them. The gold among the materials goes into
    // the purse too, so the balance is read only after this.
    Inventory::ConsumeOrAddItems(needed, true);
    const int gold = DataStorage::currentData->gold;
    panel->RefreshText();
    ASSERT_TRUE(PanelButton("Raise").IsInteractable());
    // Price follows the current level, so it has to be read before Upgrade changes it.
    const int evolve = WeaponOf("sn_t1")->Price();
    panel->Upgrade();
    EXPECT_EQ(WeaponOf("sn_t1")->Level(), 21);
    EXPECT_EQ(Inventory::GetItemQty("blueprint_sniper"), 0);
    // An evolve takes gold twice over: the gold listed among its materials and the price of the
    // step.
    EXPECT_EQ(DataStorage::currentData->gold, gold - needed.ValueOr("gold") - evolve);
    // The formula's value is cut to a whole number first and then multiplied by 5; the other way
    // round could give a few gold more.
    EXPECT_EQ(evolve, 5 * static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 20, 90)));
}

TEST_F(Workshop, ACommonWeaponAtItsCapShowsMaxAndGoesNoFurther) {
    ASSERT_EQ(WeaponOf("ar_t1")->weaponData->evolveMultiplier.size(), 1) << "a common weapon evolves once, at 20";
    // A single evolve at 20 opens one more stage of twenty levels, so 40 is the cap.
    SetLevel("ar_t1", 40);
    const Ref<UpgradeEquipment> panel = OpenOn("ar_t1");
    EXPECT_EQ(At("Frame/Body/Upgrade Panel/Frame/Body/Page/Costs/Price/Amount").GetComponent<Label>()->Text(), "Max");
    EXPECT_FALSE(PanelButton("Raise").IsInteractable());
    EXPECT_EQ(PanelButton("Raise").Self().At("Text").GetComponent<Label>()->Text(), "Evolve");
    EXPECT_FALSE(At("Frame/Body/Upgrade Panel/Frame/Body/Page/Costs/Materials").IsActive());
    EXPECT_TRUE(panel->MaterialsRequired().empty()) << "there is no evolve beyond the cap to ask for";

    // Gold and materials are plentiful, so only the cap can stop the upgrade, and nothing may be
    // taken for the attempt.
    DataStorage::currentData->gold = 1000000;
    for (const char* id : {"quivlet_t1", "quivlet_t2", "blueprint_assaultrifle"}) Inventory::AddItem(id, 99);
    panel->Upgrade();
    EXPECT_EQ(WeaponOf("ar_t1")->Level(), 40);
    EXPECT_EQ(DataStorage::currentData->gold, 1000000);
}

TEST_F(Workshop, AnEvolveThatItsRowCannotPriceIsRefused) {
    DataStorage::currentData->unlockedWeapons.push_back("sn_t1");
    SetLevel("sn_t1", 20);
    const Ref<Weapon> rifle = WeaponOf("sn_t1");
    const std::vector<float> multipliers = rifle->weaponData->evolveMultiplier;
    // The weapon data is shared and read only, hence the cast. The old multipliers are copied
    // first and put back at the end, so that later users of the row find them.
    const_cast<WeaponData&>(*rifle->weaponData).evolveMultiplier.clear();
    DataStorage::currentData->gold = 1000000;
    // Expected before the panel opens, because showing the costs already asks for the evolve's
    // materials.
    game.errors.Expect("no evolve multiplier");
    const Ref<UpgradeEquipment> panel = OpenOn("sn_t1");
    EXPECT_FALSE(PanelButton("Raise").IsInteractable());
    panel->Upgrade();
    EXPECT_EQ(rifle->Level(), 20) << "an evolve that names no materials is not free";
    EXPECT_EQ(DataStorage::currentData->gold, 1000000);
    const_cast<WeaponData&>(*rifle->weaponData).evolveMultiplier = multipliers;
}

TEST_F(Workshop, CraftingTakesTheMaterialsAndThePriceAtLevelTenAndHandsTheWeaponToTheList) {
    const Ref<UpgradeEquipment> panel = OpenOn("sn_t2");
    EXPECT_TRUE(PanelButton("Make").Self().IsActive());
    EXPECT_FALSE(PanelButton("Make").IsInteractable()) << "a new record holds no quivlets";
    // Three quivlets and 100 gold are the materials of sn_t2; its price comes on top of that gold.
    Inventory::AddItem("quivlet_t1", 3);
    DataStorage::currentData->gold = 5000;
    panel->RefreshText();
    ASSERT_TRUE(PanelButton("Make").IsInteractable());
    // Crafting is priced with the formula for level 10, cut to a whole number like the other
    // prices.
    const int price = static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 10, 50));
    panel->Craft();
    EXPECT_EQ(std::ranges::count(DataStorage::currentData->unlockedWeapons, "sn_t2"), 1);
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 0);
    EXPECT_EQ(DataStorage::currentData->gold, 5000 - 100 - price);
    // The list has to show the weapon as unlocked at once, without the slot being clicked again.
    EXPECT_FALSE(List().At("sn_t2").At("Locked").IsActive());
    EXPECT_EQ(screen->SelectedWeapon(), WeaponOf("sn_t2"));
    EXPECT_TRUE(At("Frame/Body/Page/Loadout/Actions/Equip").IsActive()) << "offered to equip";
}

TEST_F(Workshop, CraftingNeedsGoldForBothItsPriceAndTheGoldAmongItsMaterials) {
    const Ref<UpgradeEquipment> panel = OpenOn("sn_t2");
    Inventory::AddItem("quivlet_t1", 3);
    const int price = static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 10, 50));
    // Price and materials need price + 100 together, so this is one gold short although it covers
    // either of them alone.
    DataStorage::currentData->gold = price + 99;
    panel->RefreshText();
    EXPECT_FALSE(PanelButton("Make").IsInteractable()) << "the price is there, but not the 100 gold of the materials";
    // Called past the disabled button: Craft has to check for itself, and before it takes
    // anything, so the quivlets stay too.
    panel->Craft();
    EXPECT_FALSE(Lists::Contains(DataStorage::currentData->unlockedWeapons, "sn_t2"));
    EXPECT_EQ(DataStorage::currentData->gold, price + 99) << "the purse never goes below nothing";
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 3);
}

TEST_F(Workshop, CraftingStillPaysAndSavesWhenAFilterHasTakenTheWeaponOffTheList) {
    const Ref<UpgradeEquipment> panel = OpenOn("sn_t2");
    Inventory::AddItem("quivlet_t1", 3);
    DataStorage::currentData->gold = 5000;
    panel->RefreshText();
    // The panel stays on sn_t2 while the list behind it is filled with shotguns, so Craft finds no
    // entry to unlock on the screen.
    screen->ChangeCategory(static_cast<int>(WeaponType::shotgun));
    game.Step();
    ASSERT_FALSE(List().Find("sn_t2")) << "the shotgun filter lists no sniper";
    panel->Craft();
    EXPECT_TRUE(Lists::Contains(DataStorage::currentData->unlockedWeapons, "sn_t2"));
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 0);
    EXPECT_EQ(DataStorage::currentData->gold, 5000 - 100 - static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 10, 50)));
    // Read from the store and not from the current data, which would hold the weapon even if
    // nothing had been saved.
    EXPECT_TRUE(Lists::Contains(SaveStore::Read()->unlockedWeapons, "sn_t2")) << "and the craft is saved";
}
