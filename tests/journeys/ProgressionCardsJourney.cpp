/*
 * Plays the card and talent screens by tapping named scene objects, and checks both what they show
 * and the data behind them. Each test runs several launches on one Install, so what a later launch
 * finds has come through the save. The first test follows a card set from its stage reward through
 * wearing, feeding and evolving to the fighter's numbers, then looks at what another hero shares.
 * The second follows one talent from its price to its effect in a fight. Steps build on each
 * other: a window must be open before its parts are tapped, and items owned before they are spent.
 */
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/tables/FormulaData.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/EnhanceCardWindow.h"
#include "progression/cards/LoadoutCard.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentWindow.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

// An index means the same slot in both arrays and in LoadoutCard::GetEquippedCard, so
// bm_honey_head belongs to Head at 0. Reordering one array alone would check a card against the
// wrong slot.
constexpr const char* honeySet[] = {"bm_honey_head", "bm_honey_body", "bm_honey_tail"};
constexpr const char* slotNames[] = {"Head", "Body", "Tail"};

/// The unique id of the owned card of that definition that came last.
std::string Owned(const std::string& card) {
    // The loop does not stop at a match, so among several copies the last in the map's order wins.
    // The result stays empty when no copy is owned, which the check of the first rewards relies
    // on.
    std::string found;
    for (const auto& [id, owned] : CardSystem::Instance().ownedCards) {
        if (owned->cardStatus->id == card) found = id;
    }
    return found;
}

// The window is dereferenced at once, so its object must already be in the scene when this is
// called.
TalentWindow& Talents() {
    return *World::Find("Talent Window")->GetComponentInChildren<TalentWindow>();
}

// Gives the first match, or null when the fighter lacks the skill, so callers can test presence
// directly. It cannot tell one copy from two; Learned does that.
Ref<SkillStatus> SkillOf(const PlayerController& hero, const std::string& id) {
    for (const Ref<SkillStatus>& skill : hero.statusContainer->data.skillStatuses) {
        if (skill->id == id) return skill;
    }
    return nullptr;
}

/// Taps the small card of an owned card in a list of cards. Its name alone could also be a star's.
void TapCard(Game& game, const std::string& list, const std::string& id) {
    game.Tap(Ref(&World::Find(list + "/Viewport/Content")->At(id)));
}

/// How often the fighter holds a skill.
long Learned(const PlayerController& hero, const std::string& id) {
    // Copies count one by one: a talent's skill held both as her own and as a shared one gives 2.
    return std::ranges::count_if(hero.statusContainer->data.skillStatuses,
                                 [&](const Ref<SkillStatus>& skill) { return skill->id == id; });
}

// Reads the fighter of the running stage, so a stage must have been started first. Percentages are
// fractions here: 0.06 is +6%.
float Total(StatusType kind) {
    return PlayerController::Instance()->statusContainer->data.GetTotalValue(kind);
}

}  // namespace

TEST(ProgressionJourney, ASetWonInAStageIsWornFedEvolvedAndFightsWithASharedTalentAlsoAfterARestart) {
    Install install;
    // A failed ASSERT inside the lambda returns from the lambda only; the check around Launch is
    // the one that can end the test before the next launch.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        save.stageResults["1-1"] = {60};
        save.charactersProgress.At("Vovev").level = 5;
        // The copies are food for the bonnet in two rounds: 2 give it some levels, and the other
        // 18 take it past its cap.
        constexpr int spares = 20;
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
        ASSERT_EQ(StageSpawner::stageData->id, "1-2");
        TestPlayer player(game);
        player.UseSlot(2);
        player.reach = 480;
        // The wait ends on a win or on a loss, so a lost run fails at the next check instead of
        // using up the limit of 600.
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
        Journeys::CloseFirstSights(game);

        game.Tap("Bottom Bar/Cards");
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("Wear two cards of one set for its bonus, and three for more."));
        game.ExpectTidyText();
        game.Screenshot("progression/cards empty");
        // Slots are filled in order, so slot + 1 cards are worn at the end of each round: the
        // bonus of two must show at slot 1, the bonus of three after the loop.
        for (int slot = 0; slot < 3; ++slot) {
            // An empty slot's picture chooses a card as its button does.
            game.Tap(fmt::format("Loadout/Frame/Body/Page/Slots/{}/{}", slotNames[slot],
                                 slot == 0 ? "Picture/Empty Slot" : "Swap"));
            game.Run(0.6);
            // The chooser's entries are named by unique id, not by definition, so Owned has to
            // translate first.
            TapCard(game, "Choices", Owned(honeySet[slot]));
            game.Run(0.2);
            if (slot == 2) game.Screenshot("progression/cards chooser");
            game.Tap("Chooser Frame/Frame/Body/Page/Chosen/Actions/Equip");
            game.Run(0.6);
            ASSERT_TRUE(LoadoutCard::GetEquippedCard(slot));
            EXPECT_EQ(LoadoutCard::GetEquippedCard(slot)->cardStatus->id, honeySet[slot]);
            if (slot == 1) {
                EXPECT_TRUE(game.Sees("Max health +6% and healing from pickups +10%")) << "the bonus of two";
                EXPECT_EQ(LoadoutCard::GetCardStatusData().skillStatuses.size(), 2u + 2u + 1u)
                    << "two own skills, two random ones and the set's bonus of two";
            }
        }
        EXPECT_TRUE(game.Sees("[2 pieces]"));
        EXPECT_FALSE(game.Sees("Wear two cards of one set for its bonus, and three for more."));
        // The bonus of three does not replace the bonus of two. They add up, and the stage in the
        // next launch counts 0.06 + 0.12 of health for them.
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

        // Holding the card itself keeps the later checks on one object while feeding and evolving
        // change its level, exp and evolve.
        const auto worn = LoadoutCard::GetEquippedCard(0);
        game.Tap("Loadout/Frame/Body/Page/Slots/Head/Swap");
        game.Run(0.6);
        game.Tap("Chooser Frame/Frame/Body/Page/Chosen/Actions/Enhance");
        game.Run(0.6);
        EnhanceCardWindow& enhance = *World::Find("Enhance Window")->GetComponent<EnhanceCardWindow>();
        ASSERT_EQ(enhance.EnhancedCard(), worn);
        std::vector<std::string> fed;
        // Two ids are gathered first and tapped afterwards. The size test stops the picking at 2
        // although the loop still walks the remaining cards.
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
        // 3 set cards + 20 spares - 2 fed = 21, which also means that the player owned no other
        // cards.
        EXPECT_EQ(CardSystem::Instance().ownedCards.size(), 3u + spares - 2) << "the fed cards are gone";
        game.ExpectTidyText();
        game.Screenshot("progression/card enhanced");

        // The loop relies on a tap only choosing material. ownedCards must not change before Feed
        // is tapped, since removing an entry in the middle of the walk could break the iteration.
        for (const auto& [id, card] : CardSystem::Instance().ownedCards) {
            if (card->cardStatus->id == "bm_paw_tail") TapCard(game, "Materials", id);
        }
        game.Tap("Enhance Frame/Frame/Body/Page/Feeding/Material Panel/Actions/Feed");
        game.Run(0.6);
        // The cap is 15 at this stage, as the details window showed. Reaching it leaves exp at 0,
        // so no surplus remains, and evolving then starts again at level 1 under a cap of 20.
        EXPECT_EQ(worn->level, worn->MaxLevel()) << "what passes the cap is lost";
        EXPECT_EQ(worn->exp, 0);
        game.ExpectTidyText();
        game.Screenshot("progression/card at cap");
        game.Tap("Evolve Panel/Evolve");
        game.Run(0.6);
        EXPECT_EQ(worn->level, 1);
        EXPECT_EQ(worn->evolve, 1);
        EXPECT_EQ(worn->MaxLevel(), 20) << "a common card's last stage";
        // Windows are closed from the top down: enhancing, then the chooser, then the loadout.
        // Each is checked as it comes back into view, because it must show the card's new state
        // without being opened afresh.
        game.Tap("Enhance Frame/Frame/Close");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Choices/Viewport/Content")->At(worn->id + "/Selected").IsActive())
            << "the chooser marks the enhanced card again";
        game.Tap("Chooser Frame/Frame/Close");
        game.Run(0.5);
        // The alpha is compared, so a star that is there but faded would fail.
        const Ref<SceneObject> star = World::Find("Slots/Head/Info/Stars")->Child(1).Find("1");
        EXPECT_EQ(star->GetComponent<Image>()->GetColor().a, 1) << "the slot shows the new star";
        EXPECT_TRUE(game.Sees("LV. 1"));
        game.ExpectTidyText();
        game.Screenshot("progression/cards evolved");
        game.Tap("Loadout/Frame/Close");
        game.Run(0.5);

        game.Tap("Left Dock/Talents");
        game.Run(0.6);
        // The window opens with its first node chosen, so this tap learns Hearty Meal without
        // choosing it. Its 4% is the 0.04 in the health sum of the next launch.
        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        game.Tap(Ref(&World::Find("VOVEV_WARM_HEARTH")->At("Button")));
        game.Run(0.4);
        EXPECT_TRUE(game.Sees("This effect is shared to all characters."));
        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        // The level is stored in the selected hero's own progress even though the effect is
        // shared; the last launch checks that it reaches Zod.
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_warm_hearth"), 1);
        EXPECT_TRUE(game.Sees("Warm Hearth (1/3)"));
        game.ExpectTidyText();
        game.Screenshot("progression/talent shared");
        game.Tap("Talent Frame/Frame/Close");
        game.Run(0.5);
    }));

    // No save is made by hand after the taps, so the worn slots, the evolve stage and the talent
    // level found here were written by the game.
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
        // The terms add up to 0.30, the same 0.3 that raises the max health further down. Changing
        // one of these bonuses means changing both checks.
        EXPECT_FLOAT_EQ(Total(StatusType::hp), 0.06f + 0.12f + 0.08f + 0.04f)
            << "both set bonuses, the dipper and her hearty meal";
        // 0.1 and 0.2 are the set's healing bonuses for two and three cards, which stack as the
        // health ones do.
        EXPECT_FLOAT_EQ(Total(StatusType::pickableHealing), 0.25f + 0.1f + 0.2f);
        EXPECT_EQ(Learned(hero, "talent_vovev_defense"), 2) << "her warm hearth, her own and the shared one";
        // This is a lower bound: the two copies give 0.04, and defense from elsewhere may come on
        // top.
        EXPECT_GE(Total(StatusType::defense), 0.02f * 2);
        // The base is taken from the formula at the level the stage uses, so the check does not
        // depend on a fixed level and tests just the factor of 1.3.
        const double base =
            FormulaData::GetFormulaValue("hpCharacter", static_cast<float>(hero.expGameplay->UsedLevel()));
        EXPECT_FLOAT_EQ(hero.unit->GetMaxHealth(), static_cast<float>(base) * (1 + 0.3f))
            << "the cards and the talents make her hardier";
        EXPECT_FLOAT_EQ(hero.unit->Health(), hero.unit->GetMaxHealth()) << "and she starts the stage with all of it";
        game.Screenshot("progression/cards in a stage");
    }));

    // The same save with another hero: the shared talent arrives as a single copy, while the
    // health total is exactly 0 because the worn cards and Hearty Meal count for Vovev and not for
    // Zod.
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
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

TEST(ProgressionJourney, ATalentLearnedByTapsIsPaidForFightsWithHerAndOutlivesARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // The supply covers two levels. Each costs 1 scroll and 1 material, so 3 and 2 become 2
        // and 1, then 1 and 0. The third level asks for two scrolls, and with one left it cannot
        // be bought.
        Inventory::AddItem("talent_scroll", 3);
        Inventory::AddItem("vovev_material", 2);
        DataStorage::Save();
        ASSERT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");

        game.Tap("Left Dock/Talents");
        game.Run(0.6);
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

        game.Tap("Details/Actions/Next Level");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Hearty Meal (2/5)"));
        EXPECT_TRUE(game.Sees("Max health +8%")) << "a look one level ahead";
        // Three more taps take the preview from 2 to 5, the top. The tap after that wraps to 1,
        // the level she has, not to 0.
        for (int ahead = 2; ahead <= 4; ++ahead) game.Tap("Details/Actions/Next Level");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Hearty Meal (5/5)"));
        game.Tap("Details/Actions/Next Level");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Hearty Meal (1/5)")) << "past the top the description wraps to the present level";

        // The previews left no trace: the level goes from 1 to 2 and the price of one level is
        // paid.
        game.Tap("Details/Actions/Learn");
        game.Run(0.4);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_hearty_meal"), 2);
        EXPECT_EQ(Inventory::GetItemQty("talent_scroll"), 1);
        EXPECT_EQ(Inventory::GetItemQty("vovev_material"), 0);
        // Learning is refused in two ways. Missing items leave the button there but not
        // interactable, while a locked node hides it, as the spicy shot shows below.
        EXPECT_FALSE(World::Find("Details/Actions/Learn")->GetComponent<Button>()->IsInteractable())
            << "the third level costs two scrolls";
        game.Screenshot("progression/talent learned");

        // The node's scene object carries the talent's id in capitals, while Current()->id gives
        // it in small letters.
        const Ref<SceneObject> next = World::Find("VOVEV_SPICY_SHOT");
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->At("Button/Locked").IsActive()) << "a level 1 hero may not learn a level 3 talent";
        // A locked node can still be chosen, and the window then shows what it asks for: she is
        // level 1 of the 3 needed.
        game.Tap(Ref(&next->At("Button")));
        game.Run(0.4);
        EXPECT_EQ(window.Current()->id, "vovev_spicy_shot");
        EXPECT_TRUE(game.Sees("Vovev Lv 1/3"));
        EXPECT_FALSE(World::Find("Details/Actions/Learn")->IsActive()) << "a locked talent cannot be learned";
        game.ExpectTidyText();
        game.Screenshot("progression/talent locked");
        game.Tap("Talent Frame/Frame/Close");
        game.Run(0.5);
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr("vovev_hearty_meal"), 2)
            << "closing the game wrote the level";
        Journeys::StartFirstStage(game);
        const PlayerController& hero = *PlayerController::Instance();
        // The skill's id carries the level too, so a fighter with the talent at level 1 would
        // already fail here and not at the value, which is the +8% previewed in the first launch.
        const Ref<SkillStatus> talent = SkillOf(hero, "talent_vovev_hp2");
        ASSERT_TRUE(talent) << "the fighter has her talent at its second level";
        EXPECT_FLOAT_EQ(talent->GetTotalValue(StatusType::hp, hero.statusContainer.Get(), nullptr), 0.08f);
    }));
}
