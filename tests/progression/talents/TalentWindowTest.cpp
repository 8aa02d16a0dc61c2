/*
 * Opens the real talent window in the character select scene and checks unlocking, cost, shared
 * effects and descriptions. Tests write levels straight into the save record of Vovev, then either
 * refresh the window or ask a node directly. The window keeps its own labels and buttons until it
 * is clicked or refreshed, while a node works out its unlocked state from the save on each call.
 */
#include "app/navigation/UIFunctions.h"
#include "combat/skills/SkillStatus.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentTree.h"
#include "progression/talents/TalentWindow.h"
#include "support/Game.h"

namespace {

/// Vovev's tree in the talent window of the main menu.
class Talents : public HubTest {
protected:
    // The order matters: the scene has to be active and finished loading before its objects can be
    // found, and the window gets half a second after activation before tests use it. The raw
    // pointer belongs to that scene and holds as long as the scene stays loaded.
    Talents() {
        UIFunctions::GoToSceneStatic("Character Select", true);
        game.RunUntil("the menu",
                      [] { return Scenes::ActiveName() == "Character Select" && !UIFunctions::IsLoading(); });
        World::Find("Main Menu/Windows")->At("Talent Window").SetActive(true);
        game.Run(0.5);
        window = World::Find("Talent Window")->GetComponent<TalentWindow>().Get();
    }

    TalentDetail& Node(const std::string& id) const {
        for (const Ref<TalentDetail>& node : window->Tree()->talentDetails) {
            if (node->id == id) return *node;
        }
        throw std::runtime_error("no talent " + id);
    }

    // Returns a reference into the live save data, so assigning through it changes what the window
    // and the nodes read next.
    static CharacterProgressSecure& Vovev() { return DataStorage::currentData->charactersProgress.At("Vovev"); }

    std::string LevelRequired() const { return window->levelRequiredText->Text(); }

    TalentWindow* window = nullptr;
};

}  // namespace

TEST_F(Talents, ANodeOpensAtItsLevelOnceAnyOfTheTalentsThatItRequiresIsLearned) {
    TalentDetail& pot = Node("vovev_big_pot");
    // One required talent is already learned here, so the hero's level, 9 against 10, is the one
    // thing keeping the node shut.
    Vovev().level = 9;
    Vovev().talentLevels["vovev_spicy_shot"] = 1;
    window->DetailClick(&pot);
    EXPECT_FALSE(pot.IsUnlocked()) << "a level 9 hero may not learn a level 10 talent";
    EXPECT_EQ(LevelRequired(), "Vovev Lv <color=#f0545a>9</color>/10");
    EXPECT_FALSE(window->upgradeButton->Self().IsActive());

    Vovev().level = 10;
    // The label and the button need this call to pick up the new level. The IsUnlocked checks
    // further down follow each change without it.
    window->Refresh();
    EXPECT_TRUE(pot.IsUnlocked()) << "one of its two is enough";
    EXPECT_EQ(LevelRequired(), "Vovev Lv 10/10");
    // An entry at level 0 counts as not learned, so the node shuts again until its other
    // requirement is met.
    Vovev().talentLevels["vovev_spicy_shot"] = 0;
    EXPECT_FALSE(pot.IsUnlocked());
    Vovev().talentLevels["vovev_warm_hearth"] = 2;
    EXPECT_TRUE(pot.IsUnlocked());
}

TEST_F(Talents, From21TalentLevelsOnTheCostIsNothingAndTheCostPanelHides) {
    Vovev().level = 10;
    TalentDetail& meal = Node("vovev_hearty_meal");
    window->DetailClick(&meal);
    ASSERT_EQ(window->Cost().size(), 2u);
    EXPECT_FALSE(window->upgradeButton->IsInteractable()) << "a new player has neither scroll nor pepper";
    // Calls the handler directly although the button is disabled, which shows that the upgrade
    // checks the cost itself and does not lean on the button.
    window->UpgradeClick();
    EXPECT_EQ(meal.Level(), 0);

    Vovev().talentLevels["vovev_spicy_shot"] = 5;
    Vovev().talentLevels["vovev_big_pot"] = 5;
    Vovev().talentLevels["vovev_warm_hearth"] = 3;
    // 5 + 5 + 3 + 8 makes exactly 21, the first total at which upgrades are free. The entry with
    // the zod id counts as well because it stands in the same record.
    Vovev().talentLevels["zod_short_fuse"] = 8;
    ASSERT_EQ(window->TalentLevel(), 21);
    window->Refresh();
    EXPECT_TRUE(window->Cost().empty());
    EXPECT_FALSE(window->costPanel->IsActive());
    EXPECT_TRUE(window->upgradeButton->IsInteractable());
    window->UpgradeClick();
    EXPECT_EQ(meal.Level(), 1) << "free";
}

TEST_F(Talents, ASharedTalentGivesItsLevelsSkillToEveryHeroAndAnOwnOneOnlyToHer) {
    Vovev().talentLevels["vovev_warm_hearth"] = 2;
    Vovev().talentLevels["vovev_hearty_meal"] = 1;
    const auto ids = [] {
        std::vector<std::string> found;
        for (const Ref<SkillStatus>& skill : TalentDetail::GetSharedTalentEffects()) found.push_back(skill->id);
        return found;
    };
    // At level 2 the list holds just the skill of that level, not the one of level 1 beside it.
    // The hearty meal is missing because it is not shared.
    EXPECT_THAT(ids(), testing::ElementsAre("talent_vovev_defense2"));
    EXPECT_EQ(TalentDetail::GetTalentEffect("vovev_hearty_meal")->id, "talent_vovev_hp");

    // Own talents are looked up for the selected hero, so switching to Zod makes this one come
    // back empty. Shared ones are gathered regardless of who is selected.
    DataStorage::currentData->selectedCharacter = "Zod";
    EXPECT_THAT(ids(), testing::ElementsAre("talent_vovev_defense2")) << "also while Zod fights";
    EXPECT_FALSE(TalentDetail::GetTalentEffect("vovev_hearty_meal")) << "Zod never learned it";
    Vovev().talentLevels["vovev_warm_hearth"] = 0;
    EXPECT_TRUE(ids().empty()) << "a talent held at level 0 is not learned";
}

TEST_F(Talents, TheDescriptionNamesTheTalentLooksAheadAndSaysWhenItIsShared) {
    Vovev().level = 5;
    Vovev().talentLevels["vovev_warm_hearth"] = 1;
    window->DetailClick(&Node("vovev_warm_hearth"));
    const std::string now = window->descText->Text();
    EXPECT_TRUE(now.starts_with("Warm Hearth (1/3)\n---------------------\n")) << now;
    EXPECT_TRUE(now.ends_with("This effect is shared to all characters.")) << now;
    // The preview moves from level 1 to 2, then to 3, and the next click returns to 1, where the
    // text must match the first one exactly.
    window->NextLevelClick();
    EXPECT_TRUE(window->descText->Text().starts_with("Warm Hearth (2/3)"));
    EXPECT_NE(window->descText->Text(), now) << "level 2 says what level 2 does";
    window->NextLevelClick();
    window->NextLevelClick();
    EXPECT_EQ(window->descText->Text(), now) << "past the top it wraps to the present level";
}
