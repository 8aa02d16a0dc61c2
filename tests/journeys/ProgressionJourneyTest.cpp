/*
 * Plays long stretches of progression by taps: gacha pulls, crafting and dressing, card sets,
 * talents, bonds, the customized menu and the inventory. Each journey owns one install and
 * launches it two or three times; the first launch seeds the save and acts, and a later one reads
 * back what was kept, in the menu or on the fighter in a stage. Helpers in unnamed namespaces find
 * widgets by path at the moment of the call, so the window they read must be open. Many numbers in
 * the checks are sums of seeded amounts, so a change to a seed changes the checks after it.
 */
#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusContainerData.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"
#include "hub/food/FoodBuff.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/EnhanceCardWindow.h"
#include "progression/cards/LoadoutCard.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/CustomizeMenu.h"
#include "progression/characters/SkinChanger.h"
#include "progression/equipment/EvolveIndicator.h"
#include "progression/gacha/GachaHolder.h"
#include "progression/gacha/GachaPull.h"
#include "progression/gacha/GachaWindow.h"
#include "progression/inventory/Inventory.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentWindow.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/CGAnimationController.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

/// A number for which the outfit banner's first ten-pull holds a weapon that a new player has.
constexpr int playerNumber = 777;
// The same id names the banner in the window and its stream in the save.
constexpr const char* outfitBanner = "picnic";

// Goes through the tagged object with no test for a missing one, so it may be called once a scene
// with music is up.
float MusicVolume() {
    return World::FindWithTag("BGM")->GetComponent<AudioSource>()->Volume();
}

GachaWindow& Gacha() {
    return *World::Find("Gacha Window")->GetComponent<GachaWindow>();
}

// The answer follows the selection: after another banner is tapped, the same call reads another
// pity. Colour tags are part of the text.
std::string PityText() {
    return Gacha().Selected()->guaranteeText->Text();
}

SceneObject& EarnedList() {
    return *World::Find("Items Earned/Body/List");
}

// The overlay is looked for by name in each slot and counts only while active, so a slot that
// merely carries a hidden one is not a duplicate. Call it while the prize popup is still open.
int Compensations() {
    int shown = 0;
    for (const Ref<SceneObject>& slot : EarnedList().Children()) {
        if (const Ref<SceneObject> overlay = slot->Find("Compensate"); overlay && overlay->IsActive()) ++shown;
    }
    return shown;
}

/// Watches the reveal: the music goes down, the basket plays, and the ten prizes pop up one after another.
void WatchReveal(Game& game, const std::string& shot) {
    // Two looks at fixed moments, at 0.7 and at 0.7 + 1.45 = 2.15, come before the wait for the
    // heading. A changed animation length may need both moved.
    game.Run(0.7);
    EXPECT_LT(MusicVolume(), 0.05f) << "the music fades for the reveal";
    EXPECT_TRUE(World::Find("Gacha Animation")) << "the basket plays";
    game.Screenshot(shot + " basket");
    game.Run(1.45);
    game.Screenshot(shot + " burst");
    game.AwaitText("Items Earned!", 5);
    EXPECT_EQ(EarnedList().ChildCount(), 10);
    // The popup's OK becomes interactable at the end of the show. Without this wait CloseReveal
    // could tap a button that does not answer yet.
    game.RunUntil("the last prize",
                  [] { return World::Find("Items Earned/Body/OK")->GetComponent<Button>()->IsInteractable(); });
    game.Run(1);
    game.Screenshot(shot + " prizes");
}

void CloseReveal(Game& game) {
    game.Tap("Items Earned/Body/OK");
    game.Run(1.5);
    // Runs zero times when no full-screen skin follows the prizes. The music check below needs the
    // last of them to be gone.
    while (game.CanTap("Full Screen Skin/Close")) {
        game.Tap("Full Screen Skin/Close");
        game.Run(0.6);
    }
    EXPECT_GT(MusicVolume(), 0.9f) << "the music comes back";
}

/// Plays a stage of the first chapter from the main menu to its win and back to the menu, past its conversations.
void ClearStage(Game& game, int number) {
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap(fmt::format("Chapter 1 Map/Stages/Stage {}", number));
    game.Run(0.5);
    game.Tap("Stage Detail/Start");
    // Both ways into a stage end this wait, with or without an opening conversation. The scene's
    // name alone is not enough: the loading must have finished too.
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, "Main");
    TestPlayer player(game);
    // Stops on a defeat as well, so a lost fight shows as a failed assertion just below and not as
    // a run to the limit.
    player.PlayUntil(
        "the stage's end",
        [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); }, 600);
    ASSERT_TRUE(GameController::instance->IsWinShowing());
    game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
    game.Screenshot(fmt::format("progression/1-{} won", number));
    game.Tap("Win Window/Frame/Body/Answers/Main Menu");
    // The way back forks like the way in: an ending conversation may come before the menu, and is
    // skipped if it does.
    game.RunUntil("the menu or the stage's ending", [] {
        return (Scenes::ActiveName() == "Character Select" || Scenes::ActiveName() == "Dialogue") &&
               !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, "Character Select");
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
}

}  // namespace

TEST(ProgressionJourney, TheTutorialsFreePullThenTenPaidOutfitPullsWhoseStreamOutlivesARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        // Stands in for playing the first three stages, so the journey has one stage to win before
        // the tutorial appears.
        for (const char* stage : {"1-1", "1-2", "1-3"}) save.stageResults[stage] = {60};
        // Hardy enough that the win of 1-4 does not hang on the last few hits of its final crowd.
        save.charactersProgress.At("Vovev").level = 15;
        save.gachaID = playerNumber;
        save.muffin = 1000;
        DataStorage::Save();
        ClearStage(game, 4);
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-4"));
        game.Run(1.5);
        // The guide waits for the offers that the win brought to show themselves and be closed.
        Journeys::CloseFirstSights(game);
        game.Run(0.5);
        ASSERT_TRUE(World::Find("Gacha Tutorial")) << "cleared 1-4 and never pulled";
        game.Screenshot("progression/gacha tutorial door");
        game.Tap("Gacha Tutorial/Door/Bubble/Answers/Next");
        game.Run(1);
        game.ExpectTidyText();
        game.Screenshot("progression/gacha tutorial banner");
        game.Tap("Gacha Tutorial/Banner/Bubble/Answers/Next");
        game.Run(1);
        game.Screenshot("progression/gacha tutorial pull");
        game.Tap("Gacha Tutorial/Pull/Bubble/Answers/Next");
        game.Run(1);
        EXPECT_TRUE(World::Find("Confirmation")) << "the tutorial points at its yes";
        game.Screenshot("progression/gacha tutorial yes");
        // The base for both price checks. It is read after the stage was won and before the pull
        // is confirmed, so what the win may have paid cannot blur them.
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Gacha Tutorial/Yes/Bubble/Answers/Next");
        WatchReveal(game, "progression/first pull");
        EXPECT_TRUE(DataStorage::currentData->firstGacha);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins) << "the first ten-pull is free";
        CloseReveal(game);

        // Position 1 is the second banner shown. Its id is asserted next, since the pity text, the
        // tickets and the note below hold for that banner alone.
        game.Tap(Ref(&Gacha().Shown()[1]->button->Self()));
        game.Run(0.5);
        ASSERT_EQ(Gacha().Selected()->gachaId, outfitBanner);
        EXPECT_TRUE(World::Find("Gold Tickets")) << "an outfit banner shows the gold tickets";
        const std::string pity = PityText();
        EXPECT_EQ(pity, "Epic skin guaranteed in <color=#ffa500>40</color> Gacha");
        game.Screenshot("progression/outfit banner");
        game.Tap(Ref(&Gacha().Selected()->Self().At("Mask Background")));
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("60%"));
        game.Screenshot("progression/outfit rates");
        game.Tap("Rates Window/Frame/Close");
        game.Run(0.5);

        game.Tap(Ref(&Gacha().Selected()->pullButton10->Self()));
        game.Tap("Confirmation/Frame/Body/Answers/Yes");
        WatchReveal(game, "progression/outfit pull");
        // Depends on the player number set above, which fixes what this pull draws, and on the
        // weapons that a new player starts with.
        EXPECT_GE(Compensations(), 1) << "a duplicate shows what it became";
        EXPECT_EQ(DataStorage::currentData->muffin, muffins - GachaPull::tenPrice);
        EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 10);
        CloseReveal(game);
        EXPECT_NE(PityText(), pity) << "the pity counts down";
        EXPECT_EQ(World::Find("Gold Ticket Count")->GetComponent<Label>()->Text(), "10") << "the tickets show";
        game.ExpectTidyText();
        game.Screenshot("progression/outfit banner after");

        // The tutorial's ten prizes are not in this count, as streams are kept by banner id and
        // this one has seen the paid ten-pull alone.
        const GeneratorGacha& stream = DataStorage::currentData->generatorGachas.At(outfitBanner);
        EXPECT_EQ(stream.count, 10u);
        install.Note("pity", PityText());
        install.Note("guarantee", std::to_string(stream.guaranteeCount));
        install.Note("owned", std::to_string(Inventory::GetItemQty("zod_nightshift")));
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        const GeneratorGacha& saved = save.generatorGachas.At(outfitBanner);
        EXPECT_EQ(saved.count, 10u);
        // Notes are text, so the loaded number is turned into text for the comparison.
        EXPECT_EQ(std::to_string(saved.guaranteeCount), install.Noted("guarantee"));
        EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 10);
        EXPECT_TRUE(save.firstGacha);

        game.Tap("Left Dock/Gacha");
        game.Run(1);
        // Taps through the banners for their layout and pictures. It leaves the last one selected,
        // which is why the second is tapped again afterwards.
        for (const Ref<GachaHolder>& banner : Gacha().Shown()) {
            game.Tap(Ref(&banner->button->Self()));
            game.Run(0.5);
            game.ExpectTidyText();
            game.Screenshot("progression/banner " + banner->gachaId);
        }
        game.Tap(Ref(&Gacha().Shown()[1]->button->Self()));
        game.Run(0.5);
        EXPECT_EQ(PityText(), install.Noted("pity"));
        // Copied before the pull, because saved refers to the live save and moves on with it. Draw
        // works on the copy, so the prediction uses up nothing.
        GeneratorGacha next = saved;
        const GachaHolder& banner = *Gacha().Selected();
        const std::vector<std::string> expected = GachaPull::Draw(*banner.gachaData, banner.guaranteeType, next, 10);
        game.Tap(Ref(&Gacha().Selected()->pullButton10->Self()));
        game.Tap("Confirmation/Frame/Body/Answers/Yes");
        game.AwaitText("Items Earned!", 6);
        // The prizes as the popup was given them. Each is written as id;quantity below, which is
        // the form of the predicted entries, and the order must agree too.
        const std::vector<ItemQty> drawn = PopUp::LastShowGetItems();
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t prize = 0; prize < drawn.size(); ++prize)
            EXPECT_EQ(fmt::format("{};{}", drawn[prize].item->Id(), drawn[prize].qty), expected[prize]);
        // 10 loaded from the first launch and 10 from this pull.
        EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 20);
    }));
}

namespace {

SceneObject& Workshop() {
    return *World::Find("Upgrade Panel");
}

// Takes a path below the workshop's page, so callers name just the part that differs, such as
// Costs/Price/Amount. The workshop must be open, as no step of the lookup is tested.
std::string WorkshopText(const std::string& path) {
    return Workshop().At("Frame/Body/Page/" + path).GetComponent<Label>()->Text();
}

/// Her model in the stage: the weapon in her first slot, her skin and the accessory of her first slot.
void ExpectDressedFighter() {
    const Ref<PlayerController> fighter = PlayerController::Instance();
    // These assertions are fatal because the lines after them follow the pointer. They end this
    // helper, not the journey that called it.
    ASSERT_TRUE(fighter->weapons[0]);
    EXPECT_EQ(fighter->weapons[0]->Id(), "sn_t2") << "the crafted rifle is in her first slot";
    EXPECT_EQ(fighter->weapons[0]->Level(), 21);
    const Ref<SkinChanger> skin = fighter->Self().GetComponentInChildren<SkinChanger>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->CurrentSkin(), "vovev_snowfall");
    const Ref<AccChanger> accessories = fighter->Self().GetComponentInChildren<AccChanger>();
    ASSERT_TRUE(accessories);
    ASSERT_TRUE(accessories->equippedAccs[0]) << "her toque hangs on her head";
    // Hanging from the right bone matters as much as being equipped: the accessory's parent must
    // be the head's anchor.
    EXPECT_EQ(accessories->equippedAccs[0]->Parent()->Name(), "Acc_Head");
}

// The two arrays run side by side: index 0, 1 or 2 is the slot's number in the loadout, its card
// here and its name in the window's paths.
constexpr const char* honeySet[] = {"bm_honey_head", "bm_honey_body", "bm_honey_tail"};
constexpr const char* slotNames[] = {"Head", "Body", "Tail"};

/// The unique id of the owned card of that definition that came last.
std::string Owned(const std::string& card) {
    // The loop does not stop at a match, so with several copies the last one in the container's
    // order wins. If none is owned the result stays empty, which the check of the first rewards
    // looks for.
    std::string found;
    for (const auto& [id, owned] : CardSystem::Instance().ownedCards) {
        if (owned->cardStatus->id == card) found = id;
    }
    return found;
}

TalentWindow& Talents();

// Declared ahead because the cards journey calls it before its definition. The unnamed namespace
// reopened further down is the same one, so both name one function.
Ref<SkillStatus> SkillOf(const PlayerController& hero, const std::string& id);

/// Taps the small card of an owned card in a list of cards. Its name alone could also be a star's.
void TapCard(Game& game, const std::string& list, const std::string& id) {
    game.Tap(Ref(&World::Find(list + "/Viewport/Content")->At(id)));
}

/// How often the fighter holds a skill.
long Learned(const PlayerController& hero, const std::string& id) {
    // Counts and does not merely find, because a shared talent can be held twice: once as the
    // hero's own and once as the copy shared with the whole team.
    return std::ranges::count_if(hero.statusContainer->data.skillStatuses,
                                 [&](const Ref<SkillStatus>& skill) { return skill->id == id; });
}

// Sums one stat over what the fighter in the present stage carries. Outside a stage there may be
// no fighter to ask.
float Total(StatusType kind) {
    return PlayerController::Instance()->statusContainer->data.GetTotalValue(kind);
}

}  // namespace

// The first launch crafts a rifle, raises it to 20, evolves it and dresses the hero; the second
// repeats the look at the fighter with nothing seeded, so what she wears there was read from the
// save.
TEST(ProgressionJourney, ACraftedRifleRaisedAndEvolvedGoesIntoAStageWithHerOutfitAndToque) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // Plenty for the craft, nineteen raises and the evolve. Later checks compare differences,
        // so the exact sum does not matter as long as nothing becomes too dear.
        DataStorage::currentData->gold = 100000;
        Inventory::AddItem("quivlet_t1", 20);
        Inventory::AddItem("blueprint_sniper", 2);
        Inventory::AddItem("vovev_snowfall");
        Inventory::AddItem("chef_hat");
        DataStorage::Save();

        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        // Selecting the slot first decides where Equip puts the weapon later: the first slot,
        // index 0 in the save.
        game.Tap("Equipment Window/Weapon Slots/Weapon 1");
        game.Run(0.3);
        game.Tap("Equipment Window/Snipers Filter");
        game.Run(0.3);
        ASSERT_TRUE(World::Find("Grid/Viewport/Content/sn_t2/Locked")->IsActive())
            << "a new player has not made it yet";
        game.Tap("Grid/Viewport/Content/sn_t2");
        game.Run(0.3);
        game.Tap("Equipment Window/Actions/Upgrade");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Upgrade Panel/Frame/Body/Page/Costs/Actions/Make")->IsActive());
        // The price comes from the game's formula and not from a literal, so a retuned table does
        // not break the test. The cast drops the fraction, and the label is expected to show the
        // same whole number.
        const int craftPrice = static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 10, 50));
        EXPECT_EQ(WorkshopText("Costs/Price/Amount"), LanguageController::Number(craftPrice))
            << "crafting costs the tenth level";
        game.ExpectTidyText();
        game.Screenshot("progression/workshop craft");
        // Taken just before Make. The craft must lower it by 100 for the gold among its materials
        // and by the price.
        int gold = DataStorage::currentData->gold;
        game.Tap("Upgrade Panel/Frame/Body/Page/Costs/Actions/Make");
        game.Run(0.8);
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->unlockedWeapons, "sn_t2"));
        EXPECT_EQ(DataStorage::currentData->gold, gold - 100 - craftPrice) << "its gold material and the price";
        EXPECT_FALSE(World::Find("Grid/Viewport/Content/sn_t2/Locked")->IsActive());
        // Crafting unlocks the rifle but does not put it in her hands, so Equip is a step of its
        // own.
        game.Tap("Equipment Window/Actions/Equip");
        game.Run(0.3);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons[0], "sn_t2");

        game.Tap("Equipment Window/Actions/Upgrade");
        game.AwaitText("Lv 1/20");
        // Starts at level 1 and taps 19 times, which ends at 20, the cap of this stage. One tap
        // more would already be the evolve, since it uses the same button.
        for (int level = 1; level < 20; ++level) {
            game.Tap("Upgrade Panel/Frame/Body/Page/Costs/Actions/Raise");
            game.Run(0.1);
        }
        EXPECT_EQ(WorkshopText("Weapon/Level"), "Lv 20/20");
        EXPECT_TRUE(game.Sees("Evolve"));
        // The fraction is dropped before the multiplication: a formula value of 123.7 would give 5
        // * 123 = 615, not 618.
        const int evolvePrice = 5 * static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 20, 50));
        EXPECT_EQ(WorkshopText("Costs/Price/Amount"), LanguageController::Number(evolvePrice))
            << "five times the step's gold";
        // Looks for the blueprint by its picture, because the material slots are compared by icon
        // and not by id. One match among the materials is enough.
        EXPECT_TRUE(std::ranges::any_of(World::Find("Upgrade Panel/Frame/Body/Page/Costs/Materials")->Children(),
                                        [](const Ref<SceneObject>& slot) {
                                            return slot->At("Mask/Icon").GetComponent<Image>()->GetSprite() ==
                                                   Inventory::GetItem("blueprint_sniper")->icon;
                                        }))
            << "the evolve lists its blueprints";
        game.ExpectTidyText();
        game.Screenshot("progression/workshop evolve");
        // Read again, because the nineteen raises have spent gold since the craft.
        gold = DataStorage::currentData->gold;
        game.Tap("Upgrade Panel/Frame/Body/Page/Costs/Actions/Raise");
        game.Run(0.8);
        EXPECT_EQ(WorkshopText("Weapon/Level"), "Lv 21/40");
        // The two blueprints seeded at the start are used up.
        EXPECT_EQ(Inventory::GetItemQty("blueprint_sniper"), 0);
        // 200 is twice the 100 that the craft took, and comes on top of the price.
        EXPECT_EQ(DataStorage::currentData->gold, gold - evolvePrice - 200)
            << "the price and its doubled gold material";
        const Image& pip = *Workshop().At("Frame/Body/Page/Weapon/Pips").Child(0).GetComponent<Image>();
        EXPECT_TRUE(pip.Self().IsActive());
        // Sprite 0 of the indicator is the unlit one, so a lit pip is any other sprite.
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
        // The grid names this entry by its shown name, while the save keeps the id chef_hat. The
        // outfit's entry above goes by its id.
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
    // Nothing is added or equipped in this launch: the weapon, its level, the outfit and the toque
    // have to come from the save.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        Journeys::StartFirstStage(game);
        game.Run(1);
        ExpectDressedFighter();
        game.Screenshot("progression/stage dressed after restart");
    }));
}

// Three launches share one save. The first wins the set, wears it, feeds and evolves one card and
// learns two talents; the second measures the sums on the same hero; the third takes another hero
// to tell what is shared from what is hers.
TEST(ProgressionJourney, ASetWonInAStageIsWornFedEvolvedAndFightsWithASharedTalentAlsoAfterARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        // With 1-1 marked as cleared, stage 1-2 can be chosen at once. Its first clear gives the
        // three cards of the set.
        save.stageResults["1-1"] = {60};
        save.charactersProgress.At("Vovev").level = 5;
        constexpr int spares = 20;
        // Cards do not stack: twenty additions make twenty owned cards, each with an id of its
        // own. They are the food for the enhancing below and do not belong to the set.
        for (int copy = 0; copy < spares; ++copy) Inventory::AddItem("bm_paw_tail");
        Inventory::AddItem("talent_scroll", 2);
        Inventory::AddItem("vovev_material", 2);
        DataStorage::Save();

        game.Tap("Main Menu/Play");
        game.Tap("Chapter 1 Map/Stages/Stage 2");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("First Rewards:"));
        game.Screenshot("progression/cards first rewards");
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);
        // Makes sure that the tap opened 1-2, as the first rewards checked after the win belong to
        // that stage.
        ASSERT_EQ(StageSpawner::stageData->id, "1-2");
        TestPlayer player(game);
        player.UseSlot(2);
        player.reach = 480;
        // Ends on a defeat too, so the assertion after it reports a lost run.
        player.PlayUntil(
            "the end of the run",
            [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); },
            600);
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        game.AwaitText("Main Menu", 20);
        for (const char* card : honeySet) EXPECT_FALSE(Owned(card).empty()) << card << " is a first reward of 1-2";
        game.ExpectTidyText();
        game.Screenshot("progression/cards won");
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        Journeys::AwaitScene(game, "Character Select");
        // Offers that appear after the win would lie over the menu and take the next taps.
        Journeys::CloseFirstSights(game);

        game.Tap("Bottom Bar/Cards");
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("Wear two cards of one set for its bonus, and three for more."));
        game.ExpectTidyText();
        game.Screenshot("progression/cards empty");
        for (int slot = 0; slot < 3; ++slot) {
            // An empty slot's picture chooses a card as its button does.
            game.Tap(fmt::format("Loadout/Frame/Body/Page/Slots/{}/{}", slotNames[slot],
                                 slot == 0 ? "Picture/Empty Slot" : "Swap"));
            game.Run(0.6);
            // The unique id is looked up when it is needed, since the card was made during the run
            // and its id is not known beforehand.
            TapCard(game, "Choices", Owned(honeySet[slot]));
            game.Run(0.2);
            if (slot == 2) game.Screenshot("progression/cards chooser");
            game.Tap("Chooser Frame/Frame/Body/Page/Chosen/Actions/Equip");
            game.Run(0.6);
            // Fatal, as the next line follows the equipped card.
            ASSERT_TRUE(LoadoutCard::GetEquippedCard(slot));
            EXPECT_EQ(LoadoutCard::GetEquippedCard(slot)->cardStatus->id, honeySet[slot]);
            if (slot == 1) {
                // At this point two cards are worn, so the bonus of two is active and the one of
                // three is not. The skill count is 2 + 2 + 1 = 5; with the third card it would no
                // longer hold, hence the check inside the loop.
                EXPECT_TRUE(game.Sees("Max health +6% and healing from pickups +10%")) << "the bonus of two";
                EXPECT_EQ(LoadoutCard::GetCardStatusData().skillStatuses.size(), 2u + 2u + 1u)
                    << "two own skills, two random ones and the set's bonus of two";
            }
        }
        EXPECT_TRUE(game.Sees("[2-pieces]"));
        EXPECT_FALSE(game.Sees("Wear two cards of one set for its bonus, and three for more."));
        EXPECT_TRUE(game.Sees("Max health +6% and healing from pickups +10%")) << "the bonus of two stays listed";
        EXPECT_TRUE(game.Sees("Max health +12% and healing from pickups +20%")) << "the bonus of three";
        game.ExpectTidyText();
        game.Screenshot("progression/cards worn");

        game.Tap("Loadout/Frame/Body/Page/Slots/Head/Picture/Card Art");
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("Honey Bonnet"));
        EXPECT_TRUE(game.Sees("Lv. 1/15"));
        game.ExpectTidyText();
        game.Screenshot("progression/card details");
        game.Tap("Item Details Window/Frame/Close");
        game.Run(0.5);

        // The owned card itself is held here, not its numbers, so the level, experience and evolve
        // stage read further down show what feeding did to it.
        const auto worn = LoadoutCard::GetEquippedCard(0);
        game.Tap("Loadout/Frame/Body/Page/Slots/Head/Swap");
        game.Run(0.6);
        game.Tap("Chooser Frame/Frame/Body/Page/Chosen/Actions/Enhance");
        game.Run(0.6);
        EnhanceCardWindow& enhance = *World::Find("Enhance Window")->GetComponent<EnhanceCardWindow>();
        // The window must have opened on the worn card, or the feeding would raise another one.
        ASSERT_EQ(enhance.EnhancedCard(), worn);
        // Picks the first two spares by definition and gathers their ids before anything is
        // tapped. The check on the size inside the condition keeps the other eighteen for the
        // second feeding.
        std::vector<std::string> fed;
        for (const auto& [id, card] : CardSystem::Instance().ownedCards) {
            if (card->cardStatus->id == "bm_paw_tail" && fed.size() < 2) fed.push_back(id);
        }
        for (const std::string& id : fed) TapCard(game, "Materials", id);
        EXPECT_EQ(enhance.Chosen().size(), 2u);
        game.ExpectTidyText();
        game.Screenshot("progression/card enhance");
        game.Tap("Enhance Frame/Frame/Body/Page/Feeding/Material Panel/Actions/Feed");
        game.Run(0.6);
        EXPECT_GT(worn->level, 1);
        // Three set cards and twenty spares, less the two just eaten: 21.
        EXPECT_EQ(CardSystem::Instance().ownedCards.size(), 3u + spares - 2) << "the fed cards are gone";
        game.ExpectTidyText();
        game.Screenshot("progression/card enhanced");

        // Taps the remaining 18 spares. Within the loop they are merely chosen; the tap on Feed
        // that uses them up comes after it, so the container is not changed while it is walked.
        for (const auto& [id, card] : CardSystem::Instance().ownedCards) {
            if (card->cardStatus->id == "bm_paw_tail") TapCard(game, "Materials", id);
        }
        game.Tap("Enhance Frame/Frame/Body/Page/Feeding/Material Panel/Actions/Feed");
        game.Run(0.6);
        // The eighteen cards bring more than the 15 levels of this stage can hold. The surplus is
        // dropped, so no experience waits for the next stage.
        EXPECT_EQ(worn->level, worn->MaxLevel()) << "what passes the cap is lost";
        EXPECT_EQ(worn->exp, 0);
        game.ExpectTidyText();
        game.Screenshot("progression/card at cap");
        game.Tap("Evolve Panel/Evolve");
        game.Run(0.6);
        // Evolving starts the card again at level 1, with the cap raised from 15 to 20.
        EXPECT_EQ(worn->level, 1);
        EXPECT_EQ(worn->evolve, 1);
        EXPECT_EQ(worn->MaxLevel(), 20) << "a common card's last stage";
        game.Tap("Enhance Frame/Frame/Close");
        game.Run(0.5);
        // In the chooser a card's entry carries its unique id as its name, so this looks at the
        // very card that was enhanced and not at another of its kind.
        EXPECT_TRUE(World::Find("Choices/Viewport/Content")->At(worn->id + "/Selected").IsActive())
            << "the chooser marks the enhanced card again";
        game.Tap("Chooser Frame/Frame/Close");
        game.Run(0.5);
        // The star's alpha tells whether it is lit: 1 is full colour, for the evolve stage just
        // gained.
        const Ref<SceneObject> star = World::Find("Slots/Head/Info/Stars")->Child(1).Find("1");
        EXPECT_EQ(star->GetComponent<Image>()->GetColor().a, 1) << "the slot shows the new star";
        EXPECT_TRUE(game.Sees("LV. 1"));
        game.ExpectTidyText();
        game.Screenshot("progression/cards evolved");
        game.Tap("Loadout/Frame/Close");
        game.Run(0.5);

        game.Tap("Left Dock/Talents");
        game.Run(0.6);
        // The first node, Hearty Meal, is chosen when the window opens, so this Learn buys it
        // without a tap on the tree. Its +4% health returns in the next launch's sum.
        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        // Nodes are named by talent in capitals, while the save uses the same id in small letters.
        game.Tap(Ref(&World::Find("VOVEV_WARM_HEARTH")->At("Button")));
        game.Run(0.4);
        EXPECT_TRUE(game.Sees("This effect is shared to all characters."));
        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_warm_hearth"), 1);
        EXPECT_TRUE(game.Sees("Warm Hearth (1/3)"));
        game.ExpectTidyText();
        game.Screenshot("progression/talent shared");
        game.Tap("Talent Frame/Frame/Close");
        game.Run(0.5);
    }));

    // The menu is checked first and then the fight, so a failure tells whether the loadout was not
    // kept or was not applied.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        for (int slot = 0; slot < 3; ++slot) {
            ASSERT_TRUE(LoadoutCard::GetEquippedCard(slot));
            EXPECT_EQ(LoadoutCard::GetEquippedCard(slot)->cardStatus->id, honeySet[slot]);
        }
        EXPECT_EQ(LoadoutCard::GetEquippedCard(0)->evolve, 1);
        EXPECT_EQ(LoadoutCard::GetEquippedCard(0)->level, 1);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_warm_hearth"), 1);

        Journeys::StartFirstStage(game);
        game.Run(0.5);
        const PlayerController& hero = *PlayerController::Instance();
        EXPECT_TRUE(SkillOf(hero, "skill_sweet_tooth")) << "the bonnet's own skill";
        // 6% for two cards, 12% for three, 8% from the tail card and 4% from the talent make 0.30.
        // The bonus of two still counts when three are worn.
        EXPECT_FLOAT_EQ(Total(StatusType::hp), 0.06f + 0.12f + 0.08f + 0.04f)
            << "both set bonuses, the dipper and her hearty meal";
        // The set gives 0.1 for two and 0.2 for three; with the other 0.25 the sum is 0.55.
        EXPECT_FLOAT_EQ(Total(StatusType::pickableHealing), 0.25f + 0.1f + 0.2f);
        // Vovev holds the talent twice because the sharing includes the hero who learned it. That
        // makes at least 2 * 0.02 = 0.04 defense in the next check.
        EXPECT_EQ(Learned(hero, "talent_vovev_defense"), 2) << "her warm hearth, her own and the shared one";
        EXPECT_GE(Total(StatusType::defense), 0.02f * 2);
        // Uses the level that the stage plays her at, so the expected health follows any level
        // rule there.
        const double base =
            FormulaData::GetFormulaValue("hpCharacter", static_cast<float>(hero.expGameplay->UsedLevel()));
        // The 0.30 from above works as a factor on the base: a base of 1000 would give 1300.
        EXPECT_FLOAT_EQ(hero.unit->GetMaxHealth(), static_cast<float>(base) * (1 + 0.3f))
            << "the cards and the talents make her hardier";
        EXPECT_FLOAT_EQ(hero.unit->Health(), hero.unit->GetMaxHealth()) << "and she starts the stage with all of it";
        game.Screenshot("progression/cards in a stage");
    }));

    // The same save with another hero. The shared talent arrives once, and neither the cards nor
    // Hearty Meal may follow, so the health bonus has to be exactly 0.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // One step on from Vovev is expected to be Zod. The assertion on the name guards the order
        // of the heroes, on which the checks below rest.
        game.Tap("Next Hero");
        game.Run(1);
        ASSERT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Zod");
        Journeys::StartFirstStage(game);
        game.Run(0.5);
        const PlayerController& hero = *PlayerController::Instance();
        EXPECT_EQ(Learned(hero, "talent_vovev_defense"), 1) << "Vovev's warm hearth warms Zod too";
        EXPECT_FALSE(SkillOf(hero, "skill_sweet_tooth")) << "her cards stay hers";
        EXPECT_FLOAT_EQ(Total(StatusType::hp), 0);
        EXPECT_GE(Total(StatusType::defense), 0.02f);
    }));
}

namespace {

// Searches below the named object as well, because the component need not sit on the window's
// root.
TalentWindow& Talents() {
    return *World::Find("Talent Window")->GetComponentInChildren<TalentWindow>();
}

// Gives the first skill with that id, or null when she has none, so callers can test the result
// for presence and must do so before following it.
Ref<SkillStatus> SkillOf(const PlayerController& hero, const std::string& id) {
    for (const Ref<SkillStatus>& skill : hero.statusContainer->data.skillStatuses) {
        if (skill->id == id) return skill;
    }
    return nullptr;
}

}  // namespace

// Learns two levels of one talent by taps, checks the cost and the preview, looks at a locked node
// and then finds the talent on the fighter after a restart.
TEST(ProgressionJourney, ATalentLearnedByTapsIsPaidForFightsWithHerAndOutlivesARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // Chosen to run short: each of the first two levels takes one scroll and one of her
        // materials, which leaves 1 scroll and 0 materials, too little for the third.
        Inventory::AddItem("talent_scroll", 3);
        Inventory::AddItem("vovev_material", 2);
        DataStorage::Save();
        ASSERT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");

        game.Tap("Left Dock/Talents");
        game.Run(0.6);
        // Held for the whole launch and asked again after the second node is tapped, so both
        // selections come from the same window.
        TalentWindow& window = Talents();
        ASSERT_TRUE(window.Tree());
        EXPECT_EQ(window.Current()->id, "vovev_hearty_meal") << "the first node is chosen";
        EXPECT_TRUE(game.Sees("Hearty Meal (0/5)"));
        EXPECT_TRUE(game.Sees("Max health +4%")) << "an unlearned talent reads as its first level";
        game.ExpectTidyText();
        game.Screenshot("progression/talents");

        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_hearty_meal"), 1);
        EXPECT_EQ(Inventory::GetItemQty("talent_scroll"), 2);
        EXPECT_EQ(Inventory::GetItemQty("vovev_material"), 1);
        EXPECT_TRUE(game.Sees("Hearty Meal (1/5)"));

        // Next Level changes the description alone. From level 1 this tap shows 2, the three taps
        // in the loop show 5, and one more wraps round to 1.
        game.Tap("Details/Actions/Next Level");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Hearty Meal (2/5)"));
        EXPECT_TRUE(game.Sees("Max health +8%")) << "a look one level ahead";
        for (int ahead = 2; ahead <= 4; ++ahead) game.Tap("Details/Actions/Next Level");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Hearty Meal (5/5)"));
        game.Tap("Details/Actions/Next Level");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Hearty Meal (1/5)")) << "past the top the description wraps to the present level";

        // Buys level 2, the one after the level owned, whatever the description was last turned
        // to.
        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_hearty_meal"), 2);
        EXPECT_EQ(Inventory::GetItemQty("talent_scroll"), 1);
        EXPECT_EQ(Inventory::GetItemQty("vovev_material"), 0);
        EXPECT_FALSE(World::Find("Details/Actions/Learn")->GetComponent<Button>()->IsInteractable())
            << "the third level costs two scrolls";
        game.Screenshot("progression/talent learned");

        // Her level is 1 and this node asks for 3. It can still be chosen and read, but the Learn
        // button is gone, not merely greyed out as it is for a lack of scrolls.
        const Ref<SceneObject> next = World::Find("VOVEV_SPICY_SHOT");
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->At("Button/Locked").IsActive()) << "a level 1 hero may not learn a level 3 talent";
        game.Tap(Ref(&next->At("Button")));
        game.Run(0.4);
        EXPECT_EQ(window.Current()->id, "vovev_spicy_shot");
        EXPECT_TRUE(game.Sees("Vovev lv 1/3"));
        EXPECT_FALSE(World::Find("Details/Actions/Learn")->IsActive()) << "a locked talent cannot be learned";
        game.ExpectTidyText();
        game.Screenshot("progression/talent locked");
        game.Tap("Talent Frame/Frame/Close");
        game.Run(0.5);
    }));

    // The journey did not call Save after learning, so the level found here was written by the
    // game itself.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_hearty_meal"), 2)
            << "closing the game wrote the level";
        Journeys::StartFirstStage(game);
        const PlayerController& hero = *PlayerController::Instance();
        // The second level is a skill with an id of its own, ending in 2. It holds the full 8% and
        // not a second helping of 4%.
        const Ref<SkillStatus> talent = SkillOf(hero, "talent_vovev_hp2");
        ASSERT_TRUE(talent) << "the fighter has her talent at its second level";
        EXPECT_FLOAT_EQ(talent->GetTotalValue(StatusType::hp, hero.statusContainer.Get(), nullptr), 0.08f);
    }));
}

namespace {

// The label reads as pats left over pats a day, such as 2/3 after the first one.
std::string PatsLeft() {
    return World::Find("Bond Window/Bond Frame/Frame/Body/Page/Stage/Pats/Pats Left")->GetComponent<Label>()->Text();
}

/// Strokes the hero's head from side to side, the hand kept within the area, more than 1500 units: the pat bar fills
/// once.
/// The front portrait's scale in the menu's layout, which the size slider multiplies.
constexpr float frontScale = 0.66f;

// Returns the live image, so colour, scale and position read through it are those of the moment.
Image& Portrait() {
    return *World::Find("Main Menu/Front Portrait")->GetComponent<Image>();
}

// Taken as steps, the moves are 200 and then four of 400 to alternate sides: 200 + 4 * 400 = 1800,
// past the 1500 that fill the bar. The finger is still down at the end, so a caller can look at
// the hearts and hand before it releases.
void PatOnce(Game& game) {
    game.Press("Stage/Pat Area");
    game.MoveFinger({200, 0}, 0.1);
    for (int sweep = 0; sweep < 4; ++sweep) game.MoveFinger({sweep % 2 ? 400 : -400, 0}, 0.2);
}

}  // namespace

// Raises a bond with gifts and pats until the first episode opens, watches it, and uses the scene
// that it unlocks in the customize window. The second launch checks the bond, the front of the
// menu and the bonus in a fight.
TEST(ProgressionJourney, AFavouriteGiftAndThreeHeadPatsOpenTheFirstBondEpisodeAndItsSceneInTheCustomizeWindow) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        Inventory::AddItem("picnic_basket", 2);
        Inventory::AddItem("honey_jar", 1);
        DataStorage::Save();
        // Refers to the live progress, so each later check sees the bond as it stands after the
        // last gift or pat.
        const CharacterProgressSecure& vovev = DataStorage::currentData->charactersProgress.At("Vovev");

        game.Tap("Left Dock/Bond");
        game.Run(0.8);
        EXPECT_TRUE(game.Sees("Vovev"));
        EXPECT_TRUE(World::Find("Episodes/EP 1/Locked")->IsActive()) << "bond level 0 keeps the first episode shut";
        EXPECT_TRUE(World::Find("Episodes/EP 2/Coming Soon")->IsActive());
        EXPECT_EQ(PatsLeft(), "3/3");
        game.ExpectTidyText();
        game.Screenshot("progression/bond");

        // Measures on screen and looks the portrait up anew at each call, as it is used before,
        // during and after the full view.
        const auto portraitHeight = [] {
            return World::Find("Stage/Portrait")->GetComponent<RectTransform>()->ScreenRect().Size().y;
        };
        const float inTheWell = portraitHeight();
        const Ref<SceneObject> fullView = Ref(&World::Find("Bond Window")->At("Portrait View"));
        game.Tap("Stage/Full View");
        game.Run(0.7);
        // The factor leaves room for other screen shapes: the portrait has to grow clearly, not to
        // an exact size.
        EXPECT_GT(portraitHeight(), inTheWell * 1.2f) << "the portrait grows to the frame of the full view";
        EXPECT_FALSE(World::Find("Stage/Full View")->GetComponent<Button>()->IsEnabled())
            << "the button opens no second view while one is open";
        game.Screenshot("progression/bond portrait full view");
        game.Tap("Portrait View/Close");
        game.Run(0.7);
        EXPECT_NEAR(portraitHeight(), inTheWell, 1) << "and goes back into the well";
        EXPECT_FALSE(fullView->IsActive());
        // Opening and closing the full view must not count as a pat.
        EXPECT_EQ(PatsLeft(), "3/3");

        game.Tap("Gifts/Viewport/Content/picnic_basket");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("+14")) << "twelve, and two more for a favourite";
        EXPECT_TRUE(World::Find("Gifts/Viewport/Content/picnic_basket/Selected")->IsActive());
        game.Screenshot("progression/bond gift chosen");
        game.Tap("Gifts Heading/Give");
        game.Run(0.5);
        EXPECT_EQ(vovev.bondLevel, 1);
        // 14 points came in and 4 are left after one level, so the step from 0 to 1 took 10.
        EXPECT_FLOAT_EQ(vovev.bond, 4);
        EXPECT_EQ(Inventory::GetItemQty("picnic_basket"), 1);
        EXPECT_TRUE(game.Sees("+14")) << "the gain pops up";
        game.Screenshot("progression/bond gift given");
        game.Tap("Gifts Heading/Give");
        game.Run(0.5);
        game.Tap("Gifts/Viewport/Content/honey_jar");
        game.Tap("Gifts Heading/Give");
        game.Run(0.5);
        // The second basket adds 14 and the honey jar 5 to the 4 left over: 23, not yet enough for
        // level 2.
        EXPECT_FLOAT_EQ(vovev.bond, 4 + 14 + 5);
        // Two baskets and one jar were seeded and all three are given, so no gift is left to hand
        // over.
        EXPECT_FALSE(World::Find("Gifts Heading/Give")->IsActive()) << "no gift chosen is held any more";

        PatOnce(game);
        // The finger is still down here. The hand and hearts belong to the stroke, so they have to
        // be checked before the release.
        EXPECT_TRUE(World::Find("Pat Area/Hearts")->IsActive()) << "hearts rise while she is patted";
        EXPECT_TRUE(World::Find("Pat Area/Hand")->IsActive());
        game.Screenshot("progression/bond pat");
        game.Release();
        EXPECT_FALSE(World::Find("Pat Area/Hand")->IsActive());
        EXPECT_EQ(PatsLeft(), "2/3");
        // A pat is worth 1 point: 23 becomes 24.
        EXPECT_FLOAT_EQ(vovev.bond, 24);
        PatOnce(game);
        game.Release();
        PatOnce(game);
        game.Release();
        EXPECT_EQ(PatsLeft(), "0/3");
        // Three pats make 23 + 3 = 26. One point is left after the level, as checked below, so
        // this step took 25.
        EXPECT_EQ(vovev.bondLevel, 2) << "the third pat makes the step";
        // Beyond the day's three the same stroke must do nothing: no hearts, and the bond stays at
        // level 2 with 1 point.
        PatOnce(game);
        EXPECT_FALSE(World::Find("Pat Area/Hearts")->IsActive()) << "no hearts after the day's three pats";
        game.Release();
        EXPECT_EQ(vovev.bondLevel, 2);
        EXPECT_FLOAT_EQ(vovev.bond, 1) << "a fourth pat gives nothing";

        EXPECT_FALSE(World::Find("Episodes/EP 1/Locked")->IsActive()) << "bond level 2 opens the first episode";
        EXPECT_TRUE(game.Sees("HP +1%")) << "the bonus names the stat as the texts do, with its value";
        EXPECT_TRUE(game.Sees("Attack +2%"));
        game.ExpectTidyText();
        game.Screenshot("progression/bond level 2");
        // Read just before the episode, so the 20 muffins of its first viewing stand alone in the
        // difference.
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Episodes/EP 1");
        Journeys::AwaitScene(game, "Dialogue");
        game.Screenshot("progression/bond episode");
        Journeys::SkipConversation(game);
        Journeys::AwaitScene(game, "Character Select");
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Vovev Bond 1"));
        // The reward is shown on the way back to the menu and has to be closed before the dock can
        // be tapped again.
        game.AwaitText("Items Earned!");
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 20) << "the first episode pays its muffins once";
        game.Screenshot("progression/bond episode reward");
        game.Tap("Items Earned/Body/OK");
        game.Run(0.6);

        // Granted now and not at the start, so the outfit and the background are owned by the time
        // the customize window opens.
        Inventory::AddItem("vovev_snowfall");
        Inventory::AddItem("bg_meadow");
        DataStorage::Save();
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        game.Tap("Next Outfit");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Snowfall")) << "the outfit's own name";
        EXPECT_EQ(Portrait().GetColor(), Color::White()) << "an owned outfit is no grey preview";
        // The size and position that the two drags lead to are read at once, before the alternate
        // art hides the portrait, and are compared with the save after Done.
        game.Drag("Customize Frame/Frame/Body/Page/Sizing/Scale/Travel/Handle", {70, 0});
        const float scale = Portrait().Self().LocalScale().x;
        game.Drag("Customize Window/Hero Stand", {-60, 40});
        const Vec2 placed = Portrait().GetComponent<RectTransform>()->AnchoredPosition();
        game.Tap("Backgrounds/Viewport/Content/bg_meadow");
        game.Run(0.3);

        // The button is a switch: this tap brings the scene and hides the backdrop, and the same
        // tap further down puts the scene away again.
        game.Tap("Customize Frame/Frame/Body/Page/Hero/Alternate Art");
        game.Run(1.5);
        EXPECT_TRUE(World::Find("Front Scenes/Vovev Muffin")->IsActive()) << "her alternate art is the muffin scene";
        EXPECT_FALSE(World::Find("Front Scenes/Scene Lock")->IsActive()) << "her first episode opened it";
        EXPECT_FALSE(World::Find("Main Menu/Backdrop")->IsActive());
        game.Screenshot("progression/customize scene");
        const CGAnimationController& scene = *World::Find("Vovev Muffin")->GetComponent<CGAnimationController>();
        // The step before the tap. The scene runs on in the menu after Done, where a tap on the
        // front moves it to another step.
        const int state = scene.StateIndex();
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        game.Tap("Front Portrait/Front Tap");
        game.Run(0.4);
        EXPECT_NE(scene.StateIndex(), state) << "a tap steps the scene on";
        game.Screenshot("progression/customize scene stepped");
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        game.Tap("Customize Frame/Frame/Body/Page/Hero/Alternate Art");
        game.Run(0.5);
        EXPECT_FALSE(World::Find("Front Scenes/Vovev Muffin")->IsActive());
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        // Character and outfit are stored as one text, parted by a semicolon.
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Vovev;vovev_snowfall");
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_meadow");
        EXPECT_GT(DataStorage::currentData->frontScale, 1.05f);
        EXPECT_NE(Vec2(DataStorage::currentData->frontPosition), Vec2(0)) << "where she was dragged";
        // The save keeps the slider's factor and not the final scale. With a saved 1.1 the
        // portrait would stand at 0.66 * 1.1 = 0.726.
        EXPECT_FLOAT_EQ(scale, frontScale * DataStorage::currentData->frontScale);
        EXPECT_EQ(placed, Vec2(DataStorage::currentData->frontPosition));
        game.ExpectTidyText();
        game.Screenshot("progression/bond then customized menu");
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(1);
        const CharacterProgressSecure& vovev = DataStorage::currentData->charactersProgress.At("Vovev");
        EXPECT_EQ(vovev.bondLevel, 2) << "the gifts and pats were saved";
        // The day's pats are kept as well, so a restart does not give three new ones.
        EXPECT_EQ(vovev.patCount, 3);
        const CustomizeMenu& front = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        EXPECT_EQ(front.SkinName(), "vovev_snowfall");
        EXPECT_EQ(front.CurrentBG(), "bg_meadow");
        EXPECT_GT(DataStorage::currentData->frontScale, 1.05f);
        // The same product as before the restart, now with the factor read from disk.
        EXPECT_FLOAT_EQ(Portrait().Self().LocalScale().x, frontScale * DataStorage::currentData->frontScale);
        EXPECT_EQ(Portrait().GetComponent<RectTransform>()->AnchoredPosition(),
                  Vec2(DataStorage::currentData->frontPosition));
        game.Screenshot("progression/customized menu in her outfit after restart");
        Journeys::StartFirstStage(game);
        // The 2% attack listed in the bond window reaches the fighter as 0.02. The check is exact,
        // so no other source may add attack here.
        EXPECT_FLOAT_EQ(PlayerController::Instance()->statusContainer->data.GetTotalValue(StatusType::attack), 0.02f)
            << "her bond's attack fights with her";
    }));
}

namespace {

// Names the clip that is set on the music source, so a change of track shows as a change of text.
std::string MenuMusic() {
    return World::FindWithTag("BGM")->GetComponent<AudioSource>()->Clip()->Name();
}

// Hands out the bare pointer, so that a comparison asks whether it is the very sprite of an item's
// icon.
const Sprite* Backdrop() {
    return World::Find("Main Menu/Backdrop")->GetComponent<Image>()->GetSprite().Get();
}

}  // namespace

// Covers what the menu keeps, what it refuses and what it falls back to. The first launch saves
// owned choices, the second tries a locked scene, outfit and background, and the third starts from
// names that do not exist.
TEST(ProgressionJourney, ACustomizedFrontWithItsBackgroundAndMusicGreetsThePlayerAfterARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(MenuMusic(), "menu");
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_bg1a") << "a new player has the porch";
        Inventory::AddItem("bg_lodge");
        DataStorage::Save();

        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        EXPECT_FALSE(World::Find("Backgrounds/Viewport/Content/bg_lodge/Locked")->IsActive());
        EXPECT_TRUE(World::Find("Backgrounds/Viewport/Content/bg_woods/Locked")->IsActive());
        EXPECT_TRUE(World::Find("Front Vuvoru/Locked")->IsActive()) << "Vuvoru has not joined yet";
        game.ExpectTidyText();
        game.Screenshot("progression/customize");

        // The window changes the menu itself, so the outfit can be read from it before Done is
        // tapped.
        const CustomizeMenu& menu = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        // The list of outfits is a ring. One step back from the first lands on the last, and one
        // step forward returns to the first.
        game.Tap("Previous Outfit");
        EXPECT_EQ(menu.SkinName(), "beast_tamer") << "back from \"default\" is her last outfit, not \"default\" again";
        game.Tap("Next Outfit");
        EXPECT_EQ(menu.SkinName(), "default");
        game.Tap("Next Outfit");
        EXPECT_EQ(menu.SkinName(), "vovev_snowfall");
        game.Run(0.3);
        // Half brightness marks something that is shown but not owned. The same tint is expected
        // of a locked background below.
        EXPECT_EQ(World::Find("Main Menu/Front Portrait")->GetComponent<Image>()->GetColor(),
                  Color(0.5f, 0.5f, 0.5f, 1))
            << "an outfit that she does not own is a grey preview";

        game.Tap("Backgrounds/Viewport/Content/bg_woods");
        game.Run(0.3);
        EXPECT_EQ(World::Find("Main Menu/Backdrop")->GetComponent<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1))
            << "a locked background is only a grey preview";
        // Moves on to a background that is owned before Done, so that this launch ends with
        // choices that may be saved.
        game.Tap("Backgrounds/Viewport/Content/bg_lodge");
        game.Tap("Front Zod");
        game.Run(1);
        EXPECT_EQ(MenuMusic(), "lodge") << "the lodge hall plays its own music";
        EXPECT_TRUE(game.Sees("Zod"));
        game.Screenshot("progression/customize lodge");
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        // Changing the character has dropped Vovev's outfit preview: Zod starts in the default
        // one.
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Zod;default");
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_lodge");
        game.Screenshot("progression/customized menu");
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(1);
        EXPECT_EQ(Backdrop(), Inventory::GetItem("bg_lodge")->icon.Get()) << "the menu stands in the lodge hall";
        EXPECT_EQ(MenuMusic(), "lodge");
        const CustomizeMenu& front = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        EXPECT_EQ(front.CurrentCharacter()->Name(), "Zod");
        game.Tap("Front Portrait/Front Tap");
        game.Run(0.4);
        EXPECT_TRUE(World::Find("Front Portrait/Front Bubble")->IsActive()) << "a tap makes her say a line";
        game.Screenshot("progression/customized menu after restart");

        // Owning the outfit separates two refusals: the outfit below may be kept, while the scene
        // stays locked because its episode was not watched in this install.
        Inventory::AddItem("vovev_snowfall");
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        game.Tap("Front Vovev");
        game.Tap("Next Outfit");
        game.Tap("Customize Frame/Frame/Body/Page/Hero/Alternate Art");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Front Scenes/Vovev Muffin")->IsActive());
        EXPECT_TRUE(World::Find("Front Scenes/Scene Lock")->IsActive()) << "her first episode is not watched yet";
        game.ExpectTidyText();
        game.Screenshot("progression/customize locked scene");
        // Done takes the choices apart: the owned outfit is saved, the locked scene is switched
        // off and a message names the episode to watch.
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.AwaitText("Clear Vovev Bond 1 to unlock");
        game.Run(0.5);
        game.Screenshot("progression/customize locked scene message");
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Vovev;vovev_snowfall") << "the outfit is hers";
        EXPECT_FALSE(DataStorage::currentData->charactersProgress.At("Vovev").spriteSwap) << "the scene is put away";
        EXPECT_FALSE(World::Find("Front Scenes/Vovev Muffin")->IsActive());
        EXPECT_TRUE(World::Find("Main Menu/Backdrop")->IsActive());

        // The message lies over the menu and has to go before the next tap on the dock.
        game.Tap("Message/OK");
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        game.Tap("Front Zod");
        game.Tap("Next Outfit");
        game.Tap("Backgrounds/Viewport/Content/bg_woods");
        game.Run(0.3);
        EXPECT_EQ(front.SkinName(), "zod_nightshift");
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        // With neither the outfit nor the background owned, Done keeps the whole earlier front.
        // Even Zod, who could be chosen, is not saved without the outfit.
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Vovev;vovev_snowfall")
            << "an outfit not owned is not kept";
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_lodge") << "nor a background";
        EXPECT_EQ(front.CurrentCharacter()->Name(), "Vovev") << "the menu shows what is kept again";
        EXPECT_EQ(Backdrop(), Inventory::GetItem("bg_lodge")->icon.Get());
        game.Screenshot("progression/customize locked choices reverted");
        // Writes names that match nothing into the save, for the next launch to meet while it
        // builds the menu.
        DataStorage::currentData->frontCharacter = "Nobody;cape";
        DataStorage::currentData->frontBG = "bg_gone";
        DataStorage::Save();
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(0.5);
        const CustomizeMenu& front = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        // Both parts of the front are replaced at once: the unknown character by Vovev, and the
        // unknown outfit by the default one, not by her last kept one.
        EXPECT_EQ(front.CurrentCharacter()->Name(), "Vovev") << "a front that names nobody falls back to her";
        EXPECT_EQ(front.SkinName(), "default");
        EXPECT_EQ(front.CurrentBG(), "bg_bg1a") << "and one that names no background to the porch";
        EXPECT_EQ(Backdrop(), Inventory::GetItem("bg_bg1a")->icon.Get());
    }));
}

namespace {

// Follows the path and the label without a test, so the object must be there when this is called.
std::string Shown(const std::string& path) {
    return World::Find(path)->GetComponent<Label>()->Text();
}

// Gives the window's body as the common root, so that the grid and the buff are searched in the
// inventory and not in another window with like names.
SceneObject& InventoryBody() {
    return *World::Find("Inventory Window/Frame/Body");
}

// At is used for the fixed parts of the window and Find for the slot that may be missing. A false
// answer tells something about the item while its own tab is the open one.
bool InGrid(const std::string& id) {
    return bool(InventoryBody().At("Columns/Grid/Viewport/Content").Find("Item Slot " + id));
}

bool BuffShown() {
    return InventoryBody().At("Food Buff/Shown").IsActive();
}

// Ends with the item's details open. They are built from the slot in the grid, so the item must be
// held and belong to the tab given.
void OpenSlot(Game& game, const std::string& tab, const std::string& id) {
    game.Tap("Inventory Window/Frame/Body/Columns/Tabs/" + tab);
    game.Run(0.3);
    game.Tap("Inventory Window/Frame/Body/Columns/Grid/Viewport/Content/Item Slot " + id);
    game.Run(0.5);
}

// Each opening and sale ends in this popup. Until it is closed it covers the inventory, so the
// next step has to wait for this helper.
void TakeTheEarnedItems(Game& game) {
    game.AwaitText("Items Earned!", 3);
    game.RunUntil("the OK",
                  [] { return World::Find("Items Earned/Body/OK")->GetComponent<Button>()->IsInteractable(); });
    game.Tap("Items Earned/Body/OK");
    game.Run(0.6);
}

}  // namespace

// The first launch opens, sells and eats, comparing store and window after each step; the second
// makes sure that nothing spent comes back and that the buff lasts.
TEST(ProgressionJourney, BoxesOpenedItemsSoldAndADishEatenShowAtOnceAndAFirstDropSpentStaysSpent) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        for (const char* stage : {"1-1", "1-2", "1-3", "1-4"}) save.stageResults[stage] = {60};
        const auto fourth = SHVAsset::Main().GetFromSheet<StageData>("1-4");
        // The stage was marked as won without being played, so its first drops are added from its
        // own table. The assertion on three holds the journey to that table, as the last sale
        // counts on them.
        Inventory::ConsumeOrAddItems(Inventory::ParseItemsReq(fourth->firstDrops, false), true, ItemSource::Other);
        ASSERT_EQ(Inventory::GetItemQty("quivlet_t2"), 3) << "the first clear of 1-4 gives three green quivlets";
        Inventory::AddItem("quivlet_crate", 3);
        Inventory::AddItem("quivlet_t1", 6);
        Inventory::AddItem("pumpkin_pie", 1);
        Inventory::AddItem("picnic_hamper", 1);
        save.firstGacha = true;
        DataStorage::Save();
        // The base for the first sale. Neither the crates nor the popups in between may change the
        // gold.
        const int gold = save.gold;

        game.Tap("Bottom Bar/Inventory");
        game.Run(0.6);
        EXPECT_FALSE(BuffShown()) << "no dish in effect yet";
        OpenSlot(game, "consumable", "picnic_hamper");
        EXPECT_TRUE(game.Sees("Expire:")) << "the event's hamper says when it goes";
        game.ExpectTidyText();
        game.Screenshot("progression/inventory dated hamper");
        game.Tap("Item Details Window/Frame/Close");
        game.Run(0.5);
        OpenSlot(game, "consumable", "quivlet_crate");
        game.ExpectTidyText();
        game.Screenshot("progression/inventory crate details");
        game.Tap("Item Details Window/Use");
        game.Run(0.6);
        // The amount before opening, whatever it is: three crates add 3 * 2 = 6 to it.
        const int blue = Inventory::GetItemQty("quivlet_t3");
        // The template comes first, then the green, the blue and the violet prize.
        game.Tap(Ref(&World::Find("Option Window/Frame/Body/Choices")->Child(2).At("Item Slot")));
        game.Tap("Option Window/Count/More");
        game.Tap("Option Window/Count/More");
        game.Tap("Option Window/Count/More");
        EXPECT_EQ(Shown("Open Count"), "3") << "no more than the three held";
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot("progression/inventory three crates");
        game.Tap("Open Boxes");
        TakeTheEarnedItems(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_crate"), 0);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t3"), blue + 3 * 2) << "the blue prize chosen: two a crate";
        // The unchosen green prize adds nothing, so the three from the first drop stand alone
        // until they are sold.
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 3);
        game.Tap("Option Window/Frame/Close");
        game.Run(0.5);
        EXPECT_FALSE(InGrid("quivlet_crate")) << "the grid follows";
        game.Screenshot("progression/inventory crates opened");

        OpenSlot(game, "material", "quivlet_t1");
        game.Tap("Item Details Window/Sell");
        game.Run(0.6);
        // One is chosen when the window opens, and three taps make it four of the six held, which
        // leaves two.
        for (int more = 0; more < 3; ++more) game.Tap("Sell Window/Count/More");
        EXPECT_EQ(Shown("Sell Count"), "4");
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot("progression/inventory sell four");
        game.Tap("Confirm Sell");
        TakeTheEarnedItems(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 2);
        // At 20 gold apiece the four bring 80.
        EXPECT_EQ(save.gold, gold + 4 * 20);
        EXPECT_EQ(Shown("Currencies/Gold/Amount"), fmt::format("{}", save.gold)) << "the gold on show follows";
        EXPECT_EQ(InventoryBody()
                      .At("Columns/Grid/Viewport/Content/Item Slot quivlet_t1/Quantity")
                      .GetComponent<Label>()
                      ->Text(),
                  "2")
            << "the grid follows";

        OpenSlot(game, "food", "pumpkin_pie");
        game.Tap("Item Details Window/Use");
        // Comes right after the tap, with no run between, while the count and the grid are given
        // 0.3 to follow.
        EXPECT_TRUE(BuffShown()) << "the buff shows at once";
        game.Run(0.3);
        EXPECT_EQ(Inventory::GetItemQty("pumpkin_pie"), 0);
        EXPECT_FALSE(InGrid("pumpkin_pie"));
        ASSERT_TRUE(FoodBuff::HaveBuff());
        // An hour on the clock, less at most the second that may have passed during the short run.
        EXPECT_THAT(Shown("Inventory Window/Frame/Body/Food Buff/Shown/Text"),
                    testing::AnyOf(testing::EndsWith("60:00"), testing::EndsWith("59:59")));
        game.ExpectTidyText();
        game.Screenshot("progression/inventory pie eaten");

        OpenSlot(game, "material", "quivlet_t2");
        game.Tap("Item Details Window/Sell");
        game.Run(0.6);
        // More taps than items: 1 + 5 would be 6, and the count must stop at the 3 held, so the
        // sale empties the stack.
        for (int more = 0; more < 5; ++more) game.Tap("Sell Window/Count/More");
        EXPECT_EQ(Shown("Sell Count"), "3") << "no more than the three held";
        game.Tap("Confirm Sell");
        TakeTheEarnedItems(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 0) << "the first drop is spent";
        EXPECT_FALSE(InGrid("quivlet_t2"));
        game.ExpectTidyText();
        game.Screenshot("progression/inventory first drop spent");
        install.Note("gold", std::to_string(save.gold));
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // The stage is still marked as cleared and its drop is gone from the bag. Loading must not
        // take the empty stack for a drop that was never given.
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 0) << "the first drop is not given again";
        EXPECT_EQ(Inventory::GetItemQty("quivlet_crate"), 0);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 2);
        // Compared as text with the note made after the second sale.
        EXPECT_EQ(std::to_string(DataStorage::GetGold()), install.Noted("gold"));
        EXPECT_TRUE(FoodBuff::HaveBuff());
        game.Tap("Bottom Bar/Inventory");
        game.Run(0.6);
        // Opens the tab to which the spent quivlets belong, so that their missing slot means they
        // are gone and not merely out of view.
        game.Tap("Inventory Window/Frame/Body/Columns/Tabs/material");
        game.Run(1.2);
        EXPECT_FALSE(InGrid("quivlet_t2"));
        EXPECT_TRUE(BuffShown());
        game.Screenshot("progression/inventory after restart");
    }));
}
