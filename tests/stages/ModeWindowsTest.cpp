/*
 * Checks the stage-select windows of two modes, the cave and the boss rush, against the saved
 * progress behind them. The fixture builds the menu's canvas without a scene, and Open shows the
 * screen and picks a mode. The cases then press buttons or call the window's methods and read the
 * result from the widgets by path. The windows take in saved data when they are enabled, so a case
 * that changes the record while one is open turns it off and on before reading again.
 */
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/rules/StageSettingsSO.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/BossContinousWindow.h"
#include "stages/select/CaveStageWindow.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"
#include "support/SheetRows.h"

namespace {

/// The stage-select screen beside the hero panel, as on the main menu, opened on one of its modes.
class ModeWindows : public testing::Test {
protected:
    // The data has to be loaded before a case body runs, since some cases write to the saved
    // record or the sheet before they open a window.
    ModeWindows() { game.AwaitData(); }

    // The window is switched on and the chapter picked only after two steps, which give the
    // spawned parts time to start. Two more let the chosen mode's window settle before a case
    // reads it.
    void Open(const std::string& mode) {
        const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Menu" />)");
        Spawn(Assets::Load<SceneObject>("templates/heroes/Hero Panel"), canvas);
        screen = Spawn(Assets::Load<SceneObject>("templates/stages/select/Stage Select"), canvas);
        game.Step(2);
        At("Stage Select Window").SetActive(true);
        screen->GetComponent<StageSelect>()->SelectChapter(mode);
        game.Step(2);
    }

    // Paths start below the Stage Select object, and the other lookups by path go through here.
    SceneObject& At(const std::string& path) const { return screen->At(path); }
    // True only when the parents are active too, so a part inside a hidden window does not count
    // as shown.
    bool Shown(const std::string& path) const { return At(path).IsActiveInHierarchy(); }
    std::string Text(const std::string& path) const { return At(path).GetComponent<Label>()->Text(); }
    Button& ButtonAt(const std::string& path) const { return *At(path).GetComponent<Button>(); }
    // Gives the saved record itself and not a copy, so writing to it changes what the window reads
    // next.
    static BossContinousSave& Record() { return DataStorage::currentData->bossContinousSave; }

    static constexpr const char* floors = "Stage Select Window/Frame/Body/Page/Maps/Cave Window/Page/Floors/Viewport/Content";
    static constexpr const char* detail = "Stage Select Window/Frame/Body/Page/Maps/Cave Window/Page/Detail/Floor Detail";
    static constexpr const char* rush = "Stage Select Window/Frame/Body/Page/Maps/Boss Rush Window";

    // Declared before the screen, so it is destroyed after it and the Ref is let go while the game
    // still exists.
    Game game{Game::NoScene()};
    Ref<SceneObject> screen;
};

}  // namespace

TEST_F(ModeWindows, TheCaveMarksItsFloorsByTheCountWonAndOpensOnlyThoseReached) {
    const struct {
        // The number of floors won is also the index of the one current floor: with 3 won, floors
        // 1 to 3 are completed, floor 4 is current and the rest are locked.
        int completed;
        std::vector<const char*> looks;
    } cases[] = {{0, {"current", "locked", "locked", "locked", "locked", "locked"}},
                 {3, {"completed", "completed", "completed", "current", "locked", "locked"}}};
    Open("CVN");
    CaveStageWindow& cave = *screen->GetComponentInChildren<CaveStageWindow>(Inactive::include);
    ASSERT_EQ(CaveStageWindow::Floors().size(), 6u);
    for (const auto& [completed, looks] : cases) {
        CaveStageWindow::setFloorsCompleted(completed);
        // Off and on again makes the window rebuild its list from the new count. It also closes
        // the detail that the previous round left open, as checked below.
        At("Stage Select Window/Frame/Body/Page/Maps/Cave Window").SetActive(false);
        At("Stage Select Window/Frame/Body/Page/Maps/Cave Window").SetActive(true);
        SceneObject& list = At(floors);
        ASSERT_EQ(list.ChildCount(), 2 + static_cast<int>(looks.size())) << "the heading and the template come first";
        for (int i = 0; i < std::ssize(looks); ++i) {
            // Floors begin at child 2, so six floors make eight children.
            SceneObject& floor = list.Child(2 + i);
            const std::string look = floor.At("Completed").IsActive() ? "completed"
                                     : floor.At("Locked").IsActive()  ? "locked"
                                                                      : "current";
            EXPECT_EQ(look, looks[i]) << "floor " << i + 1 << " with " << completed << " won";
            EXPECT_EQ(floor.At("Label").GetComponent<Label>()->Text(), fmt::format("{} F", i + 1));
        }
        EXPECT_FALSE(Shown(detail));
        // Ids count from 1, so with 3 won the current floor is CVN-4 and CVN-5 is the first locked
        // one.
        ButtonAt(fmt::format("{}/CVN-{}", floors, completed + 2)).Click();
        EXPECT_FALSE(Shown(detail)) << "a locked floor shows nothing";
        ButtonAt(fmt::format("{}/CVN-{}", floors, completed + 1)).Click();
        EXPECT_TRUE(Shown(detail));
        EXPECT_EQ(Text(std::string(detail) + "/Heading/Title"), fmt::format("Floor {}", completed + 1));
        EXPECT_FALSE(Shown(std::string(detail) + "/Heading/Cleared"));
        if (completed > 0) {
            // Takes an index from 0, so with 3 won this opens floor 3, the last one won. With none
            // won the index would be -1, hence the condition.
            cave.OpenFloorDetail(completed - 1);
            EXPECT_TRUE(Shown(std::string(detail) + "/Heading/Cleared"));
        }
    }
}

TEST_F(ModeWindows, AFloorLinesUpItsBossInFrontAndIsStartedFromTheStageDetail) {
    // The row has to be in place before the window opens and reads its floors. The boss is also
    // listed among the enemy types, in second place.
    UseMainSheet(game, "Stage Data", {{{"id", "CVN-1"},
                {"stageType", "rescue"},
                {"enemyTypes", "brown_bear,davivezov,rifle_bear"},
                {"boss", "davivezov"},
                {"firstDrops", "muffin;40,gold;300"},
                {"mapId", "CVN"}}});
    Open("CVN");
    ButtonAt(std::string(floors) + "/CVN-1").Click();
    EXPECT_EQ(Text(std::string(detail) + "/Heading/Type/Text"), "Rescue");
    SceneObject& lineUp = At(std::string(detail) + "/Scene/Line Up");
    // Three figures and not four: the boss is placed once although the row names it twice.
    ASSERT_EQ(lineUp.ChildCount(), 3);
    // The boss comes first at -2.5 whatever its place in the list, and the other two follow at 1
    // and 3.5.
    const float places[] = {-2.5f, 1.0f, 3.5f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(lineUp.Child(i).LocalPosition().x, places[i]) << i;
    EXPECT_GT(lineUp.Child(0).LocalScale().x, lineUp.Child(1).LocalScale().x * 1.4f) << "the boss stands taller";
    // Drops are separated by commas, with the amount after the semicolon: muffin;40 and gold;300
    // make two entries.
    EXPECT_EQ(At(std::string(detail) + "/Footer/Rewards/List").ChildCount(), 2);

    ButtonAt(std::string(detail) + "/Footer/Enter").Click();
    EXPECT_EQ(screen->GetComponent<StageSelect>()->StageId(), "CVN-1");
    EXPECT_TRUE(Shown("Stage Detail"));
}

TEST_F(ModeWindows, ACaveFloorPaysItsFirstRewardsOnItsFirstWinAlone) {
    const std::vector<Ref<StageSettingsSO>> rules = Resources::LoadAll<StageSettingsSO>("Stage Settings");
    // No stage is opened here. The rules check the static stage data, so setting it is enough to
    // make the floor's rule apply.
    StageSpawner::stageData = StageSave::GetStageData("CVN-2");
    std::vector<Ref<StageSettingsSO>> active;
    for (const Ref<StageSettingsSO>& rule : rules)
        if (rule->CheckCondition()) active.push_back(rule);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_TRUE(active.front()->noStageResult);
    // With one floor won, CVN-2 is the next to win, so its first completion raises the count to 2
    // and pays 800.
    CaveStageWindow::setFloorsCompleted(1);
    const int gold = DataStorage::currentData->gold;
    active.front()->OnCompleted();
    EXPECT_EQ(DataStorage::currentData->gold, gold + 800);
    EXPECT_EQ(CaveStageWindow::floorsCompleted(), 2);
    // The count already stands at 2, so this completion neither pays nor raises it.
    active.front()->OnCompleted();
    EXPECT_EQ(DataStorage::currentData->gold, gold + 800) << "a second win pays nothing more";
    EXPECT_EQ(CaveStageWindow::floorsCompleted(), 2);
}

TEST_F(ModeWindows, TheBossRushShowsTheRankReachedItsChancesAndWhatIsLeftOfTheBoss) {
    Open("RPS");
    BossContinousWindow& window = *screen->GetComponentInChildren<BossContinousWindow>(Inactive::include);
    EXPECT_EQ(window.stageId(), "RPS-1");
    EXPECT_EQ(Text(std::string(rush) + "/Page/Arena/Footer/Chances/Count"), "3/3");
    EXPECT_FLOAT_EQ(At(std::string(rush) + "/Page/Arena/Boss Health").GetComponent<Slider>()->Value(), 1);
    EXPECT_EQ(Text(std::string(rush) + "/Page/Arena/Boss Health/Text"), "5400/5400");
    EXPECT_TRUE(ButtonAt(std::string(rush) + "/Page/Arena/Footer/Challenge").IsInteractable());
    EXPECT_FALSE(ButtonAt(std::string(rush) + "/Page/Ranks/Rank 2").IsInteractable());

    // The boss's health is saved as a fraction: 0.4 of 5400 is 2160.
    Record().bossHealth = 0.4f;
    Record().chanceLeft = 0;
    // Has to be allowed before the window is enabled again, because enabling it with no chances
    // left logs this message as an error.
    game.errors.Allow("boss continous false");
    At(rush).SetActive(false);
    At(rush).SetActive(true);
    EXPECT_EQ(Text(std::string(rush) + "/Page/Arena/Boss Health/Text"), "2160/5400");
    EXPECT_EQ(Text(std::string(rush) + "/Page/Arena/Footer/Chances/Count"), "0/3");
    EXPECT_FALSE(ButtonAt(std::string(rush) + "/Page/Arena/Footer/Challenge").IsInteractable());

    Record().clearRank = 4;
    // Rank 7 is cut to 4. The rank after the highest cleared would be 5, so 4 is where the ranks
    // end.
    window.SelectRank(7);
    EXPECT_EQ(window.SelectedRank(), 4);
    // A saved 0 does not mean a beaten boss here but that no damage has been carried over.
    EXPECT_EQ(Record().bossHealth, 0) << "a new rank is fought from full health";
    window.SelectRank(-2);
    EXPECT_EQ(window.SelectedRank(), 0);
    Record().clearRank = 0;
    window.SelectRank(3);
    // With nothing cleared the limit is 0 + 1 = 1, so asking for 3 gives 1.
    EXPECT_EQ(window.SelectedRank(), 1) << "no further than the rank after the highest cleared";
}

TEST_F(ModeWindows, TheBossRushChoosesTheLastFreeHeroWhenTheCurrentOneHasFought) {
    Inventory::AddItem("vuvoru");
    Open("RPS");
    BossContinousWindow& window = *screen->GetComponentInChildren<BossContinousWindow>(Inactive::include);
    Button& start = ButtonAt(std::string(rush) + "/Page/Arena/Footer/Challenge");
    CharacterSelect::panel->SelectCharacter("Vovev");
    // The current hero has fought, which leaves Zod and Vuvoru free. The window takes the last of
    // them.
    Record().usedCharacters = {"Vovev"};
    window.StageStart();
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vuvoru");
    EXPECT_TRUE(start.IsInteractable());
    EXPECT_TRUE(Shown("Stage Detail"));

    // Now nobody is free, so there is no hero to switch to and the challenge button is switched
    // off.
    Record().usedCharacters = {"Vovev", "Zod", "Vuvoru"};
    // Closed first, so that finding it open afterwards is the work of the second StageStart.
    At("Stage Detail").SetActive(false);
    window.StageStart();
    EXPECT_FALSE(start.IsInteractable());
    EXPECT_TRUE(Shown("Stage Detail")) << "the detail opens all the same";
}

TEST_F(ModeWindows, TheBossRushTakesUpASeriesUnderWayAtAReachedRankAndElseOpensAtTheNextRankToClear) {
    // Written before the window opens, since this case is about what opening does with a saved
    // series. Rank 0 lies below the cleared rank 1, and the boss is already down to half.
    Record().clearRank = 1;
    Record().currentRank = 0;
    Record().bossHealth = 0.5f;
    Record().usedCharacters = {"Zod"};
    Open("RPS");
    BossContinousWindow& window = *screen->GetComponentInChildren<BossContinousWindow>(Inactive::include);
    EXPECT_EQ(window.SelectedRank(), 0) << "opening the window loses no wounds dealt at a cleared rank";
    // Choosing a new rank clears this value, so opening must take up the saved rank without
    // starting it afresh.
    EXPECT_FLOAT_EQ(Record().bossHealth, 0.5f);
    EXPECT_THAT(Record().usedCharacters, testing::ElementsAre("Zod"));
    EXPECT_FLOAT_EQ(At(std::string(rush) + "/Page/Arena/Boss Health").GetComponent<Slider>()->Value(), 0.5f);

    // Ends the series but keeps the cleared rank at 1, so enabling the window again picks 1 + 1 =
    // 2.
    Record().ResetSeries();
    At(rush).SetActive(false);
    At(rush).SetActive(true);
    EXPECT_EQ(window.SelectedRank(), 2) << "with nothing under way, the rank after the highest cleared";
    // Ranks count from 0 and stage ids from 1, so rank 2 is RPS-3.
    EXPECT_EQ(window.stageId(), "RPS-3");
}
