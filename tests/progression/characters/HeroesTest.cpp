/*
 * Tests how heroes are dressed, shown and chosen: skins, accessories, trials, weapon slots,
 * previews, the hero panel and the portraits. Most tests change a hero's record first and then
 * spawn the model, because the model reads its outfit from the record as it comes to life. The
 * outfit is judged by the path of one body sprite and by the children hanging on the bones. Frames
 * are stepped where a part finishes its work only after the spawn or the swap.
 */
#include "data/hub/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/characters/TemplatePreviewEquip.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"

namespace {

// Both are paths from the model's root. A skin swap changes the skeleton under them, so a bone is
// looked up again after each swap and not kept.
constexpr const char* headBone = "Armature/Spine1/Spine2/Head/Acc_Head";
constexpr const char* leftHand = "Armature/Spine1/Spine2/Hand_L/Hand_L_2/Weapon_L";

class Heroes : public HubTest {
protected:
    Ref<SceneObject> SpawnHero(const std::string& name) {
        return Spawn(DataStorage::instance->allCharacters.At(name)->pref);
    }

    static CharacterProgressSecure& Record(const std::string& name) {
        return DataStorage::currentData->charactersProgress.At(name);
    }

    // The sprite on this bone stands for the whole outfit, as its path names the hero and the
    // skin.
    static std::string OutfitOf(const SceneObject& model) {
        return model.At("Armature/Spine1/Spine2").GetComponent<SpriteRenderer>()->GetSprite()->Path();
    }
};

}  // namespace

TEST_F(Heroes, AModelWearsTheSkinAndAccessoriesOfItsRecordAndKeepsThemAcrossASwap) {
    Record("Zod").currentSkin = "zod_nightshift";
    // The same accessory in two slots is hung twice. Each copy sits 0.001 further along z than the
    // one before, so they do not share one depth.
    Record("Zod").equippedAccesories = {"agent_r_hat", "agent_r_hat"};
    const Ref<SceneObject> zod = SpawnHero("Zod");
    game.Step(2);
    EXPECT_EQ(OutfitOf(*zod), "art/heroes/zod/nightshift/torso");
    SceneObject& head = zod->At(headBone);
    ASSERT_EQ(head.ChildCount(), 2);
    EXPECT_FLOAT_EQ(head.Child(0).LocalPosition().z, -0.001f);
    EXPECT_FLOAT_EQ(head.Child(1).LocalPosition().z, -0.002f);

    const Ref<SkinChanger> skins = zod->GetComponent<SkinChanger>();
    skins->ChangeSkin("default");
    game.Step(2);
    EXPECT_EQ(OutfitOf(*zod), "art/heroes/zod/default/torso");
    EXPECT_EQ(zod->At(headBone).ChildCount(), 2) << "the accessories hang on the new skeleton";

    // An unknown id is remembered as the current skin, but the sprites stay those of the skin worn
    // before.
    skins->ChangeSkin("no_such_skin");
    EXPECT_EQ(skins->CurrentSkin(), "no_such_skin");
    EXPECT_EQ(OutfitOf(*zod), "art/heroes/zod/default/torso");
    // The record now names another skin than the model wears, so this shows that an empty id does
    // not go back to the record.
    Record("Zod").currentSkin = "zod_nightshift";
    skins->ChangeSkin("");
    EXPECT_EQ(OutfitOf(*zod), "art/heroes/zod/default/torso") << "an empty id puts on the last skin asked for";
}

TEST_F(Heroes, AModelRenamedBeforeItStartsStillWearsItsHerosAccessories) {
    Record("Rado").equippedAccesories = {"flower_crown", "scout_satchel"};
    const Ref<SceneObject> rado = SpawnHero("Rado");
    // The rename comes before the first step, so the components start under a name that is no
    // hero's and must find the record in another way.
    rado->SetName("Model");
    game.Step(2);
    EXPECT_EQ(rado->At(headBone).ChildCount(), 1) << "as a stage names the fighter's model";
    EXPECT_EQ(rado->At("Armature/Spine1/Spine2/Acc_Back").ChildCount(), 1);
}

TEST_F(Heroes, ATrialDressesTheModelOfTheHeroOnTrialOnly) {
    DataStorage::currentData->selectedCharacter = "Zod";
    auto trial = std::make_shared<CharacterProgressSecure>();
    // Rado's own record says default and the trial says sailor, so the sprite tells which of the
    // two was read. Zod is the saved choice but is not on trial, and keeps his own skin.
    trial->currentSkin = "rado_sailor";
    CharacterSelect::trialCharacter = trial;
    CharacterSelect::trialSelectedCharacter = DataStorage::instance->allCharacters.At("Rado");
    Record("Rado").currentSkin = "default";
    Record("Zod").currentSkin = "zod_nightshift";
    // No frame is stepped before the check: the skin is already on when Spawn returns.
    EXPECT_EQ(OutfitOf(*SpawnHero("Rado")), "art/heroes/rado/sailor/torso");
    EXPECT_EQ(OutfitOf(*SpawnHero("Zod")), "art/heroes/zod/nightshift/torso");
    // The addresses are compared, because the trial record itself must be handed out and not a
    // copy of it.
    EXPECT_EQ(&CharacterSelect::SelectedCharacterProgress(), trial.get());
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Rado");

    DataStorage::currentData->selectedCharacter = "Nobody";
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");
    // These are static members and outlast the test's objects, so the trial is ended by hand.
    CharacterSelect::trialCharacter = nullptr;
    CharacterSelect::trialSelectedCharacter = nullptr;
}

TEST_F(Heroes, WeaponSlotsShowKnownWeaponsAtTheirLevelAndHideTheRest) {
    const Ref<SceneObject> row = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    std::vector<Ref<ItemSlotPref>> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(Spawn(Inventory::instance->itemSlotPref, row));
    // Slots and ids are paired by index. An empty id and an unknown one both hide their slot,
    // without an error being expected.
    const std::array<std::string, 3> ids{"ar_t1", "", "no_such_weapon"};
    CharacterSelect::RefreshEquippedWeapons(slots, ids);
    EXPECT_TRUE(slots[0]->Self().IsActive());
    EXPECT_EQ(slots[0]->qty->Text(), "Lv 1");
    EXPECT_FALSE(slots[1]->Self().IsActive());
    EXPECT_FALSE(slots[2]->Self().IsActive());

    // Levels given here take the place of the player's own, which the first call used, and are
    // held to the weapon's cap: 55 becomes 40.
    const std::array levels{55, 0, 0};
    CharacterSelect::RefreshEquippedWeapons(slots, ids, levels);
    EXPECT_EQ(slots[0]->qty->Text(), "Lv 40") << "a common weapon stops at 40";
    slots[0]->button->Click();
    game.Step();
    // The search includes inactive objects, so the assertion below can tell a hidden text from a
    // missing one.
    const SceneObject* stats = ItemDetails::instance->Self().Search(
        Inactive::include, [](SceneObject& each) { return each.Name() == "Basic Stats"; });
    ASSERT_TRUE(stats && stats->IsActiveInHierarchy());
    EXPECT_THAT(stats->GetComponent<Label>()->Text(), testing::HasSubstr("LEVEL\t40")) << "the details at that level";
}

TEST_F(Heroes, APreviewHoldsItsWeaponInThePoseOfItsKindAndWearsItsAccessory) {
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    // The equipment is one string of asset paths parted by commas, and the space after the comma
    // does no harm. The first is a weapon for the hand and the second an accessory for the head.
    const Ref<SceneObject> preview = game.SpawnXml(R"(
        <RawImage name="Preview" size="400 200">
          <TemplatePreviewEquip previewTemplate="templates/heroes/Vovev" equipments="resources/Items/weapons/hg_t1, resources/Items/accessories/agent_r_hat" />
        </RawImage>)",
                                                   canvas);
    const Ref<TemplatePreviewEquip> equip = preview->GetComponent<TemplatePreviewEquip>();
    // The model and its equipment are there straight after the spawn, while the pose needs a few
    // frames of the animator.
    const Ref<SceneObject> model = equip->TemplateObj();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->At(leftHand).ChildCount(), 1);
    EXPECT_EQ(model->At(headBone).ChildCount(), 1);
    game.Step(3);
    EXPECT_TRUE(model->GetComponent<Animator>()->IsIn("Handgun"));
    EXPECT_EQ(equip->CameraObj()->Name(), "Camera Show Vovev");
    EXPECT_FLOAT_EQ(model->LocalPosition().y, -1.2f);
}

TEST_F(Heroes, ThePanelStepsOverLockedHeroesAndOffersNewHeroesScenesOneAfterAnother) {
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    Spawn(Assets::Load<SceneObject>("templates/heroes/Hero Panel"), canvas);
    game.Step(2);
    CharacterSelect& panel = *CharacterSelect::panel;
    EXPECT_EQ(DataStorage::currentData->selectedCharacter, "Vovev") << "a new record's empty name becomes Vovev";
    // Only Vovev and Zod are unlocked here, so two steps back pass over the locked heroes and end
    // where they began.
    panel.ScrollCharacter(-1);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Zod");
    panel.ScrollCharacter(-1);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");
    EXPECT_TRUE(panel.Model()->Name().starts_with("Vovev"));

    // Adding an item under a hero's id unlocks that hero. The step back from Vovev that reached
    // Zod before now stops at Vazad.
    Inventory::ConsumeOrAddItems(ItemCounts{{"vazad", 1}, {"vuvoru", 1}, {"rado", 1}}, true);
    panel.ScrollCharacter(-1);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vazad");

    // A reference to the live list, so it shows the entries that the later offers add.
    const auto& watched = DataStorage::currentData->conversationsWatched;
    panel.RefreshCharacter();
    game.Step(2);
    EXPECT_TRUE(game.Sees("Do you want to watch Vuvoru Character scene?"));
    // Both halves of the scene are marked as watched when the offer appears, before any answer.
    // That is why No is enough to keep it from being offered again.
    EXPECT_THAT(watched, testing::ElementsAre("Event Vuvoru Begin", "Event Vuvoru End"));
    // Closing one offer brings up the next after a short while, with no new call to
    // RefreshCharacter.
    game.Tap("No");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Do you want to watch Rado Character scene?"));
    EXPECT_EQ(watched.size(), 4U);
    game.Tap("No");
    game.Run(0.5);
    panel.RefreshCharacter();
    game.Run(0.5);
    EXPECT_FALSE(game.Sees("Character scene?")) << "each offer is made once";
}

TEST_F(Heroes, PortraitsFollowTheSkinTheAlternateArtAndFallBackToTheDefault) {
    const Ref<CharacterInfo> vovev = DataStorage::instance->allCharacters.At("Vovev");
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    std::vector<std::string> delivered;
    const auto hear = [&](Ref<Object> result) {
        const Ref<Sprite> sprite = result.As<Sprite>();
        // The result is either a sprite or a template object; the prefix keeps the two apart in
        // the list.
        delivered.push_back(sprite ? sprite->Path() : "template " + result.As<SceneObject>()->Name());
    };

    // An unknown skin returns false and still delivers the default portrait, within the call and
    // before any frame is stepped.
    EXPECT_FALSE(vovev->GetPortrait(owner, hear, "no_such_skin"));
    EXPECT_THAT(delivered, testing::ElementsAre("art/portraits/vovev/default/portrait")) << "at once";
    // The last argument asks for the alternate art. The snowfall skin has none and gives its usual
    // portrait, while the default skin has a card picture.
    vovev->GetPortrait(owner, hear, "vovev_snowfall", true);
    vovev->GetPortrait(owner, hear, "default", true);
    game.Step(2);
    EXPECT_EQ(delivered.at(1), "art/portraits/vovev_snowfall/default/portrait") << "no alternate art for the skin";
    EXPECT_EQ(delivered.at(2), "art/heroes/icons/vovev/card");

    delivered.clear();
    vovev->GetPortraitTemplate(owner, hear, "default", true);
    vovev->GetPortraitTemplate(owner, hear, "vovev_snowfall", false);
    game.Step(2);
    // The two requests may finish in either order, so only the set of results is checked.
    EXPECT_THAT(delivered, testing::UnorderedElementsAre("art/heroes/icons/vovev/card", "template vovev_snowfall"));
}

TEST_F(Heroes, ASkinSwapInTheMiddleOfAMoveKeepsTheStateAndTheParameters) {
    const Ref<SceneObject> zod = SpawnHero("Zod");
    const Ref<Animator> animator = zod->GetComponent<Animator>();
    animator->SetFloat("speed", 1);
    animator->SetTrigger("handgun");
    // Long enough for both moves to begin: Run and Handgun hold at the same time, so a swap has
    // more than one state to carry over.
    game.Run(0.7);
    ASSERT_TRUE(animator->IsIn("Run"));
    ASSERT_TRUE(animator->IsIn("Handgun"));
    const float before = animator->CurrentState(0).normalizedTime;

    // The same Animator reference is used before and after, so the swap has to keep the component
    // while the skeleton changes.
    zod->GetComponent<SkinChanger>()->ChangeSkin("zod_nightshift");
    game.Step(2);
    EXPECT_TRUE(animator->IsIn("Run"));
    EXPECT_TRUE(animator->IsIn("Handgun"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
    // Time goes on during the two steps, so the position in the state may move a little, but it
    // must not start again from 0.
    EXPECT_NEAR(animator->CurrentState(0).normalizedTime, before, 0.1f);
}
