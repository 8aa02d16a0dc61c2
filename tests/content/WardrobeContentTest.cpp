/*
 * Drives the real equipment window by taps and compares three things: the record, the state of the
 * hero's model and the pictures it shows. A test first switches the screen to a hero, then opens a
 * slot and then taps an entry, because the list is filled for the open slot. The outfit test finds
 * the fitting hero by looking into the models, while the accessory test tries each hero with each
 * accessory.
 */
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/equipment/EquipmentController.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "support/Game.h"

namespace {

/// The equipment screen of the main menu, where outfits and accessories are put on, opened on a new record that owns
/// every hero, outfit and accessory.
class Wardrobe : public HubTest {
protected:
    // The items go into the inventory before the window is spawned, so the screen already finds
    // them owned when it starts. The two frames let it build itself before a test touches it.
    Wardrobe() {
        for (const Ref<Item>& item : Inventory::AllItemsArray()) {
            const ItemCategory kind = item->itemCategory;
            if (kind == ItemCategory::character || kind == ItemCategory::skin || kind == ItemCategory::accessories)
                Inventory::AddItem(item->Id());
        }
        window = Spawn(Assets::Load<SceneObject>("templates/equipment/Equipment Window"), canvas);
        screen = window->GetComponent<EquipmentController>();
        game.Step(2);
    }

    void Wear(const CharacterInfo& hero) {
        screen->ChangeCharacter(hero);
        game.Step(2);
    }

    // Entries are found by object name. A failed assertion leaves only this helper, not the test
    // that called it.
    void Tap(const std::string& entry) {
        const Ref<SceneObject> button = screen->EquipmentList()->Find(entry);
        ASSERT_TRUE(button && button->IsActive()) << "the list lacks " << entry;
        button->GetComponent<Button>()->Click();
        game.Step(2);
    }

    /// The hero's model on the screen.
    SceneObject& Model() const { return window->GetComponentInChildren<SkinChanger>()->Self(); }

    /// The pictures that the model shows under `bone`, which are the outfit's or the accessory's.
    static std::set<std::string> PicturesUnder(SceneObject& bone) {
        // A set makes two looks comparable whatever the order of the renderers, and a picture used
        // twice counts once.
        std::set<std::string> pictures;
        for (const Ref<SpriteRenderer>& sprite : bone.GetComponentsInChildren<SpriteRenderer>()) {
            // The check covers the whole chain of parents, so pictures of an outfit that is
            // present but switched off are left out.
            if (sprite->GetSprite() && sprite->Self().IsActiveInHierarchy())
                pictures.insert(sprite->GetSprite()->Path());
        }
        return pictures;
    }

    // This initializer runs before the constructor's body, which needs the canvas as the parent of
    // the window.
    Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Menu" />)");
    Ref<SceneObject> window;
    Ref<EquipmentController> screen;
};

/// The hero whose model lists the outfit, or none.
Ref<CharacterInfo> WearerOf(const std::string& skin) {
    // The outfit list sits on the model's component, so each hero's prefab is spawned just to read
    // it.
    for (const auto& [name, hero] : DataStorage::instance->allCharacters) {
        const Ref<SceneObject> model = Spawn(hero->pref);
        const auto& skins = model->GetComponent<SkinChanger>()->_skins;
        const bool listed =
            std::ranges::any_of(skins, [&](const SceneObjectWithId& entry) { return entry.id == skin; });
        // The model goes only after the search, since skins refers to memory inside it, and before
        // the return, so that no spare model stays in the scene.
        model->DestroyNow();
        if (listed) return hero;
    }
    return nullptr;
}

}  // namespace

TEST_F(Wardrobe, EveryOutfitIsPutOnItsHeroAndShowsItsOwnPictures) {
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        if (item->itemCategory != ItemCategory::skin) continue;
        const std::string& id = item->Id();
        const Ref<CharacterInfo> hero = WearerOf(id);
        ASSERT_TRUE(hero) << "no hero's model has the outfit " << id;
        Wear(*hero);
        screen->CostumeSlotOnClick();
        // The default outfit is put on first to give a baseline for this same hero. Otherwise the
        // comparison could run against an outfit left from an earlier pass.
        Tap("default");
        const std::set<std::string> plain = PicturesUnder(Model());
        Tap(id);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().currentSkin, id);
        EXPECT_EQ(Model().GetComponent<SkinChanger>()->CurrentSkin(), id);
        const std::set<std::string> dressed = PicturesUnder(Model());
        EXPECT_FALSE(dressed.empty()) << id;
        EXPECT_NE(dressed, plain) << id << " looks like " << hero->Name() << "'s default outfit";
    }
}

TEST_F(Wardrobe, EveryAccessoryHangsOnEveryHeroAndShows) {
    for (const auto& [name, hero] : DataStorage::instance->allCharacters) {
        Wear(*hero);
        for (const Ref<Item>& item : Inventory::AllItemsArray()) {
            if (item->itemCategory != ItemCategory::accessories) continue;
            SCOPED_TRACE(name + " " + item->Id());
            screen->SlotAccOnClick(1);
            // Accessories are listed by their item name, whereas outfits are listed by id. The
            // record stores the id in both cases.
            Tap(item->itemData->itemName);
            EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[1], item->Id());
            const Ref<SceneObject> worn = Model().GetComponent<AccChanger>()->equippedAccs[1];
            ASSERT_TRUE(worn) << "the model has no bone " << item->bindPath;
            // Compares the objects themselves, so an accessory that is visible but hangs on the
            // wrong bone still fails.
            EXPECT_EQ(worn->Parent().Get(), Model().Find(item->bindPath).Get());
            EXPECT_FALSE(PicturesUnder(*worn).empty());
        }
    }
}
