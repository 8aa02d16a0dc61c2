/*
 * Drives the card windows of the real menu scene: choosing and equipping a card, feeding and
 * evolving one, and showing its small picture and details. The fixture loads the scene, opens the
 * cards window and keeps the chooser and the enhance window. Tests grant cards to the record, call
 * the methods of these windows directly and then check both the record and the objects on the
 * screen. Game time is run between steps where a window needs frames to settle.
 */
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardDetails.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/EnhanceCardWindow.h"
#include "progression/cards/LoadoutCard.h"
#include "progression/cards/SelectEquipCardWindow.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "support/Game.h"

namespace {

/// The card windows of the main menu, with the cards that a test gives the player.
class CardWindows : public HubTest {
protected:
    CardWindows() {
        UIFunctions::GoToSceneStatic("Character Select", true);
        // The scene name alone is not enough: the loading must also be over before the windows are
        // looked up.
        game.RunUntil("the menu",
                      [] { return Scenes::ActiveName() == "Character Select" && !UIFunctions::IsLoading(); });
        SceneObject& window = World::Find("Main Menu/Windows")->At("Cards Window");
        window.SetActive(true);
        game.Run(0.5);
        chooser = window.At("Card Chooser").GetComponent<SelectEquipCardWindow>().Get();
        enhance = window.At("Enhance Window").GetComponent<EnhanceCardWindow>().Get();
    }

    static std::shared_ptr<CardInstance> Gain(const std::string& id) {
        // The id is copied before the grant, since AddItem moves the counter on to the next card.
        const std::string unique = DataStorage::currentData->uniqueItemId;
        Inventory::AddItem(id);
        return CardSystem::Instance().ownedCards.At(unique);
    }

    /// The descendant of that name, active or not.
    static SceneObject& Named(const SceneObject& root, const std::string& name) {
        SceneObject* found = root.Search(Inactive::include, [&](SceneObject& each) { return each.Name() == name; });
        // Throwing makes a missing object fail the test with its name and the path searched,
        // instead of a null being dereferenced.
        if (!found) throw std::runtime_error(root.Path() + " holds no " + name);
        return *found;
    }

    SceneObject& Window() const { return World::Find("Main Menu/Windows")->At("Cards Window"); }
    SceneObject& HeadSlot() const { return Named(Window(), "Head"); }

    static std::string& Slot(int slot) {
        return CharacterSelect::SelectedCharacterProgress().equippedCards.at(static_cast<size_t>(slot));
    }

    // Both point into the menu scene, which owns the components, and are good only while that
    // scene is loaded.
    SelectEquipCardWindow* chooser = nullptr;
    EnhanceCardWindow* enhance = nullptr;
};

}  // namespace

TEST_F(CardWindows, TheChooserPicksTheWornCardOrTheFirstAndEquippingItAgainTakesItOff) {
    const auto first = Gain("bm_claw_head");
    const auto second = Gain("bm_claw_head");
    Gain("bm_paw_body");
    chooser->OpenList(0);
    game.Run(0.3);
    EXPECT_EQ(chooser->SelectedCard(), first) << "an empty slot chooses the first card";
    // The count is the two head cards and one further child of the container; the body card
    // belongs to another slot and adds none.
    EXPECT_EQ(Named(Window(), "Choices").At("Viewport/Content").ChildCount(), 3) << "two heads";

    chooser->SelectCard(second, nullptr);
    // Equipping works as a switch: it writes the card's id into the slot, and if the slot already
    // holds that id it empties the slot, as the second call below shows.
    chooser->EquipSelectedCard();
    EXPECT_EQ(Slot(0), second->id);
    EXPECT_FALSE(HeadSlot().At("Picture/Empty Slot").IsActive());
    chooser->OpenList(0);
    EXPECT_EQ(chooser->SelectedCard(), second) << "the worn card is chosen";
    chooser->EquipSelectedCard();
    EXPECT_EQ(Slot(0), "");
    EXPECT_TRUE(HeadSlot().At("Picture/Empty Slot").IsActive());

    // An id that leads to no card stands for a card that was used up. With nothing chosen,
    // EquipSelectedCard has to leave the slot as it is.
    Slot(0) = "gone";
    chooser->OpenList(0);
    EXPECT_FALSE(chooser->SelectedCard()) << "a slot of a card that was fed away chooses nothing";
    chooser->EquipSelectedCard();
    EXPECT_EQ(Slot(0), "gone");
}

TEST_F(CardWindows, MaterialBeyondTheCapStopsThereAndEvolvingStartsAgainAtLevelOneWithAStar) {
    const auto card = Gain("bm_claw_head");
    enhance->OpenEnhance(card);
    game.Run(0.3);
    enhance->Enhance();
    EXPECT_EQ(card->level, 1) << "no material changes nothing";

    // Twenty-five legendary cards give far more experience than a common card can take, so the
    // surplus must be dropped and not kept as exp.
    for (int fed = 0; fed < 25; ++fed) Gain("bm_paw_tail");
    enhance->RegenerateList();
    // Selecting only marks a card, so the map can be walked here; the cards leave it in Enhance.
    for (const auto& [id, other] : CardSystem::Instance().ownedCards) {
        if (other != card) enhance->SelectCard(other);
    }
    EXPECT_EQ(enhance->Chosen().size(), 25u);
    enhance->Enhance();
    EXPECT_EQ(card->level, card->MaxLevel());
    EXPECT_EQ(card->exp, 0);
    EXPECT_EQ(CardSystem::Instance().ownedCards.size(), 1u);
    EXPECT_TRUE(Named(Window(), "Evolve Panel").IsActive()) << "the cap offers to evolve";

    // MaxLevel depends on the evolve stage, so the old cap has to be read before Evolve.
    const int cap = card->MaxLevel();
    enhance->Evolve();
    EXPECT_EQ(card->level, 1);
    EXPECT_EQ(card->evolve, 1);
    EXPECT_EQ(card->MaxLevel(), cap + 5);
    const SceneObject& lit = HeadSlot().At("Info/Stars").Child(1);
    // The slot is written past the chooser, so the loadout must be told to draw itself again
    // before the star is checked.
    Slot(0) = card->id;
    LoadoutCard::instance->RefreshEquipped();
    EXPECT_EQ(lit.Child(0).GetComponent<Image>()->GetColor().a, 1);
    EXPECT_FALSE(lit.Child(1).IsActive()) << "a common card has one star";

    // The level is set to the cap by hand, so that only the stage limit can refuse this second
    // evolve.
    card->level = card->MaxLevel();
    enhance->Evolve();
    EXPECT_EQ(card->evolve, 1) << "no stage past the rarity's last";
    enhance->RegenerateList();
    EXPECT_FALSE(Named(Window(), "Evolve").IsActive());
    EXPECT_TRUE(Named(Window(), "Fully Evolved").IsActive()) << "the panel says why it offers no star";
}

TEST_F(CardWindows, ALegendarySmallCardHasNoFrameAndACatalogueCardHasNoRandomTab) {
    const auto legendary = Gain("bm_paw_tail");
    const Ref<SceneObject> parent = &Named(Window(), "Choices").At("Viewport/Content");
    const Ref<Button> small = LoadoutCard::instance->ShowSmallCard(*legendary, *parent);
    for (const Ref<SceneObject>& frame : small->Self().At("Frames").Children()) EXPECT_FALSE(frame->IsActive());
    EXPECT_EQ(small->Self().At("Level Text").GetComponent<Label>()->Text(), "Lv 1");

    // Without a card id the details describe the catalogue entry, which has no random skill to
    // list. The call below passes the id of an owned card and gets the tab, along with that card's
    // level.
    ItemDetails::ShowItemDetails("bm_paw_tail", false);
    game.Run(0.3);
    EXPECT_FALSE(Named(ItemDetails::instance->Self(), "Skill Tabs").At("Sub").IsActive());
    ItemDetails::ShowItemDetails("bm_paw_tail", false, legendary->id);
    game.Run(0.3);
    EXPECT_TRUE(Named(ItemDetails::instance->Self(), "Skill Tabs").At("Sub").IsActive());
    EXPECT_EQ(Named(ItemDetails::instance->Self(), "Card Level").GetComponent<Label>()->Text(), "Lv. 1/30");
}
