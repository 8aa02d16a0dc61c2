#include "app/language/LanguageController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/equipment/EquipmentController.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/ItemDetails.h"
#include "support/Game.h"

namespace {

/// The real screen, opened on a new player's record.
class EquipmentScreen : public HubTest {
protected:
    void Open() {
        window = Spawn(Assets::Load<SceneObject>("templates/equipment/Equipment Window"), canvas);
        screen = window->GetComponent<EquipmentController>();
        game.Step(2);
    }

    static Ref<Weapon> WeaponOf(const std::string& id) { return DataStorage::allWeaponsDict.At(id); }
    static DataStorage::WeaponSlots& Slots(const std::string& hero) {
        return DataStorage::instance->characterWeapons[hero];
    }
    static std::string Hero() { return CharacterSelect::SelectedCharacter()->Name(); }
    SceneObject& At(const std::string& path) const { return window->At(path); }
    SceneObject& List() const { return *screen->EquipmentList(); }
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const Ref<SceneObject>& entry : List().Children())
            if (entry->IsActive()) ids.push_back(entry->Name());
        return ids;
    }

    Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Menu" />)");
    Ref<SceneObject> window;
    Ref<EquipmentController> screen;
};

}  // namespace

TEST_F(EquipmentScreen, AWeaponMovesBetweenSlotsAndTwoHeroesMayHoldTheSameOne) {
    Open();
    const Ref<Weapon> carbine = WeaponOf("ar_t1");
    screen->EquipmentOnClick(carbine);
    screen->EquipWeapon();
    EXPECT_FALSE(Slots(Hero())[0]) << "nothing is inspected or equipped before a slot is chosen";

    screen->SlotEquipmentOnClick(0);
    screen->EquipmentOnClick(carbine);
    screen->EquipWeapon();
    screen->SlotEquipmentOnClick(2);
    screen->EquipmentOnClick(carbine);
    screen->EquipWeapon();
    EXPECT_FALSE(Slots(Hero())[0]);
    EXPECT_EQ(Slots(Hero())[2], carbine);
    EXPECT_EQ(DataStorage::currentData->charactersProgress.At(Hero()).equippedWeapons[2], "ar_t1") << "saved";
    EXPECT_TRUE(At("Frame/Body/Page/Loadout/Weapon Slots/Weapon 3/Mask/Icon Weapon").GetComponent<Image>()->GetSprite());

    const std::string first = Hero();
    for (const auto& [name, hero] : DataStorage::instance->allCharacters) {
        if (name == first || !CharacterSelect::IsCharacterUnlocked(name)) continue;
        screen->ChangeCharacter(*hero);
        screen->SlotEquipmentOnClick(1);
        screen->EquipmentOnClick(carbine);
        screen->EquipWeapon();
        EXPECT_EQ(Slots(name)[1], carbine);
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
    const auto rarity = [](const std::string& id) { return static_cast<int>(Inventory::GetItem(id)->itemData->rarity); };
    for (size_t i = 1; i < ids.size(); ++i) {
        const std::string& a = ids[i - 1];
        const std::string& b = ids[i];
        EXPECT_TRUE(unlocked(a) || !unlocked(b)) << a << " before " << b;
        if (unlocked(a) && unlocked(b)) EXPECT_TRUE(rarity(a) < rarity(b) || (rarity(a) == rarity(b) && a < b)) << a << " " << b;
    }
    EXPECT_EQ(std::ranges::count(ids, "ar_t4"), 0);
    EXPECT_FALSE(List().At(ids.back()).At("Text").GetComponent<Label>()->Text().empty());
    EXPECT_TRUE(List().At(ids.back()).At("Locked").IsActive());
    EXPECT_FALSE(List().At(ids.front()).At("Locked").IsActive());

    DataStorage::currentData->conversationsWatched.push_back("Stage 2-7 Start");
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
    const Ref<Item> accessory = [] {
        for (const Ref<Item>& item : Inventory::AllItemsArray())
            if (item->itemCategory == ItemCategory::accessories) return item;
        return Ref<Item>();
    }();
    ASSERT_TRUE(accessory);
    ASSERT_FALSE(Inventory::IsItemOwned(accessory->Id()));
    screen->SlotAccOnClick(0);
    List().At(accessory->Id()).GetComponent<Button>()->Click();
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[0], "");
    Image& icon = *At("Frame/Body/Page/Loadout/Outfit Slots/Accessory 1/Mask/Icon").GetComponent<Image>();
    EXPECT_FALSE(icon.GetSprite());

    Inventory::AddItem(accessory->Id());
    screen->SlotAccOnClick(1);
    List().At(accessory->Id()).GetComponent<Button>()->Click();
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[1], accessory->Id());
    EXPECT_EQ(At("Frame/Body/Page/Loadout/Outfit Slots/Accessory 2/Mask/Icon").GetComponent<Image>()->GetSprite(),
              accessory->icon);
    List().At("remove Button").GetComponent<Button>()->Click();
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[1], "");

    screen->CostumeSlotOnClick();
    const std::string worn = CharacterSelect::SelectedCharacterProgress().currentSkin;
    for (const Ref<SceneObject>& entry : List().Children()) {
        if (!entry->IsActive() || !entry->At("Locked").IsActive()) continue;
        entry->GetComponent<Button>()->Click();
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().currentSkin, worn) << entry->Name();
    }
}

TEST_F(EquipmentScreen, TheDetailsAndTheSpecialEffectFollowTheInspectedWeapon) {
    Open();
    screen->DetailClick();
    game.Step();
    EXPECT_FALSE(ItemDetails::instance && ItemDetails::instance->Self().IsActiveInHierarchy())
        << "nothing is inspected at the opening";

    screen->SlotEquipmentOnClick(0);
    screen->EquipmentOnClick(WeaponOf("ar_t1"), List().At("ar_t1").GetComponent<Button>());
    EXPECT_TRUE(At("Frame/Body/Page/List Side/Special Effect").IsActive());
    EXPECT_EQ(At("Frame/Body/Page/List Side/Special Effect/Text").GetComponent<Label>()->Text(),
              LanguageController::GetText("no special effect"));
    EXPECT_TRUE(screen->SelectedWeapon());
    EXPECT_TRUE(At("Frame/Body/Page/Loadout/Actions/Equip").IsActive());
}

TEST_F(EquipmentScreen, TheHintsShowUntilAFourthWeaponAndTheBarsShowTodaysEnergy) {
    DataStorage::currentData->energyBlueprint = 2;
    DataStorage::currentData->energyTalent = 0;
    Open();
    window->SetActive(true);
    game.Step();
    EXPECT_TRUE(At("Frame/Body/Tutorials").IsActive());
    EXPECT_FLOAT_EQ(At("Frame/Body/Page/Hero/Energy/Blueprint Energy/Fill").GetComponent<Image>()->FillAmount(),
                    2.f / 3);
    EXPECT_FLOAT_EQ(At("Frame/Body/Page/Hero/Energy/Talent Energy/Fill").GetComponent<Image>()->FillAmount(), 0);

    DataStorage::currentData->unlockedWeapons.push_back("sn_t1");
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_FALSE(At("Frame/Body/Tutorials").IsActive());
}
