/*
 * Drives the stage selection screen without entering a stage: each test replaces the stage sheet
 * with a few rows, writes progress into the save, opens a chapter, an event or a detail panel, and
 * reads the labels, locks and buttons that result. The screen takes up progress when a panel is
 * opened, so the tests change the save first and then open the panel again. The difficulty and the
 * language are static and outlive a test, which is why they are put back.
 */
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "data/unlock/UnlockByCondition.h"
#include "platform/assets/Assets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "service/Service.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"
#include "support/SheetRows.h"

namespace {

/// The real screen on stage rows of the test's own.
class StageSelectScreen : public testing::Test {
protected:
    StageSelectScreen() {
        game.AwaitData();
        OnlineTime::RefreshTime(15);
        // Until the server has answered, the time reads as DateTime::Max(). Taking it earlier
        // would spoil the dates that the event rows are built from.
        game.RunUntil("the server's time", [] { return OnlineTime::Time() != DateTime::Max(); });
        now = OnlineTime::Time();
    }
    // The difficulty is static, so without this the choice of one test would reach the next.
    ~StageSelectScreen() override { StageSelect::difficulty = Difficulty::easy; }

    /// Replaces "Stage Data" with these rows, each a list of column and cell, then opens the screen.
    void Open(CellRows rows) {
        // The rows must be in place before the screen is spawned, since it builds itself from
        // them. The two steps afterwards give it time to do so.
        UseMainSheet(game, "Stage Data", rows);
        const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Menu" />)");
        screen = Spawn(Assets::Load<SceneObject>("templates/stages/select/Stage Select"), canvas);
        select = screen->GetComponent<StageSelect>();
        game.Step(2);
    }

    // A date relative to the server's time, so event rows stay open or closed whatever day the
    // test runs on: Date(-1) is yesterday and Date(12) is twelve days ahead.
    std::string Date(double days) const { return now.AddDays(days).ToShortDate(); }
    SceneObject& At(const std::string& path) const { return screen->At(path); }
    std::string Text(const std::string& path) const { return At(path).GetComponent<Label>()->Text(); }
    bool Shown(const std::string& path) const { return At(path).IsActive(); }
    Button& ButtonAt(const std::string& path) const { return *At(path).GetComponent<Button>(); }
    Button& DifficultyButton(int index) const {
        // The order follows the difficulties from easiest to hardest, so index 1 is the button for
        // normal.
        static const char* names[] = {"Easy", "Normal", "Hard", "Nightmare"};
        return ButtonAt(std::string("Stage Detail/Frame/Body/Page/Info/Difficulties/") + names[index]);
    }

    static std::vector<float>& Results(const std::string& id) { return DataStorage::currentData->stageResults[id]; }

    Game game{Game::NoScene()};
    DateTime now;
    Ref<SceneObject> screen;
    Ref<StageSelect> select;
};

}  // namespace

TEST_F(StageSelectScreen, ADetailOpensOnTheLowestDifficultyNotClearedYetOrOnItsPreset) {
    Open({{{"id", "1-1"}},
          {{"id", "1-2"}, {"presetDifficulty", "hard"}},
          {{"id", "1-3"}, {"presetDifficulty", "brutal"}}});
    // One time on record opens normal and two open hard; with all four there is nothing higher, so
    // nightmare stays. A preset of hard fixes the choice and hides the buttons, while the unknown
    // word "brutal" counts as no preset and gives easy.
    const struct {
        const char* stage;
        std::vector<float> results;
        Difficulty opens;
        bool buttons;
    } cases[] = {{"1-1", {}, Difficulty::easy, true},
                 {"1-1", {40}, Difficulty::normal, true},
                 {"1-1", {40, 50}, Difficulty::hard, true},
                 {"1-1", {40, 50, 60, 70}, Difficulty::nightmare, true},
                 {"1-2", {}, Difficulty::hard, false},
                 {"1-3", {}, Difficulty::easy, true}};
    for (const auto& [stage, results, opens, buttons] : cases) {
        Results(stage) = results;
        select->OpenStageDetail(stage);
        EXPECT_EQ(StageSelect::difficulty, opens) << stage << " after " << results.size();
        EXPECT_EQ(DifficultyButton(0).Self().IsActive(), buttons) << stage;
        // Cleared again because several cases use the same stage and each must start from its own
        // results.
        Results(stage).clear();
    }
}

TEST_F(StageSelectScreen, ADifficultyOpensOnceTheOneBelowIsClearedAndShowsItsBestTime) {
    Open({{{"id", "1-1"}}, {{"id", "GR-1"}, {"limitType", "daily"}, {"limit", "3"}}});
    Results("1-1") = {75.6f};
    select->OpenStageDetail("1-1");
    for (int i = 0; i < 4; ++i) {
        // One clear, on easy, opens easy and normal. Hard and nightmare stay locked, as normal has
        // no time yet.
        EXPECT_EQ(DifficultyButton(i).IsInteractable(), i <= 1) << i;
        EXPECT_EQ(DifficultyButton(i).Self().At("Locked").IsActive(), i > 1) << i;
    }
    // Full opacity marks the chosen difficulty. The detail opened on normal, the first one not
    // cleared, so easy is dimmed and no best time is shown.
    EXPECT_FLOAT_EQ(DifficultyButton(1).GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(DifficultyButton(0).GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_EQ(Text("Stage Detail/Frame/Body/Page/Info/Records/Best Time"), "");
    DifficultyButton(0).Click();
    EXPECT_EQ(StageSelect::difficulty, Difficulty::easy);
    // 75.6 seconds are one minute and 15 seconds; the fraction is dropped, not rounded up to 16.
    EXPECT_EQ(Text("Stage Detail/Frame/Body/Page/Info/Records/Best Time"), "Best Time: 01:15");
    EXPECT_FALSE(Shown("Stage Detail/Frame/Body/Page/Info/Records/Limit"));

    // One play of three is used, which leaves the 2/3 expected below.
    DataStorage::currentData->stageSaves["GR-1"].c = 1;
    select->OpenStageDetail("GR-1");
    EXPECT_TRUE(Shown("Stage Detail/Frame/Body/Page/Info/Records/Limit"));
    EXPECT_EQ(Text("Stage Detail/Frame/Body/Page/Info/Records/Limit"), "Remaining  2/3");
    EXPECT_EQ(Text("Stage Detail/Frame/Ribbon/Title"), "Daily Gold 1");
}

// A stage of a chapter without a map is named after its chapter's button, never by its row's id.
TEST_F(StageSelectScreen, AStageOfAListedChapterShowsItsNumberAndItsChaptersNameRatherThanItsId) {
    // The event row needs dates around today, from yesterday to nine days ahead, so that its event
    // is running.
    Open({{{"id", "1-2"}}, {{"id", "GLD-1"}}, {{"id", "GLD-2"}}, {{"id", "EV1-1"}, {"start", Date(-1)}, {"expire", Date(9)}}});
    At("Stage Select Window").SetActive(true);
    select->SelectChapter("GLD");
    EXPECT_EQ(Text("Stage Select Window/Frame/Body/Page/Maps/Story Stage Window/Grid/Stage 2/Text"), "2");
    const struct {
        const char* stage;
        const char* title;
    } cases[] = {{"1-2", "Stage 1-2"}, {"GLD-2", "Gold Rush 2"}, {"EV1-1", "Honey Picnic 1"}};
    for (const auto& [stage, title] : cases) {
        select->OpenStageDetail(stage);
        EXPECT_EQ(Text("Stage Detail/Frame/Ribbon/Title"), title);
    }
    select->SelectEvent("EV1");
    EXPECT_EQ(Text("Event Stage Window/EV1/Window/Scroll View/Viewport/Vertical Layout/EV1-1/Text"), "1");

    LanguageController::SetLanguage(LanguageType::JP);
    EXPECT_EQ(select->StageTitle("GLD-2"), LanguageController::GetText("gold rush") + " 2");
    // The language is shared by the whole program. The check above does not stop the test when it
    // fails, so this line is reached either way.
    LanguageController::SetLanguage(LanguageType::EN);
}

TEST_F(StageSelectScreen, AChapterMapLabelsItsStagesLocksEachBehindTheOneBeforeAndHidesThoseWithoutARow) {
    Open({{{"id", "1-1"}}, {{"id", "1-2"}}, {{"id", "1-3"}, {"stageReq", "MR-1"}}, {{"id", "MR-1"}}});
    DataStorage::currentData->lastStage = "1-2";
    At("Stage Select Window").SetActive(true);
    select->SelectChapter("1");
    // The same reference is read again after the second SelectChapter, so it relies on the screen
    // keeping this list in place.
    const std::vector<Ref<Button>>& buttons = select->StoryStageButtons();
    // The map has 15 places but the sheet has only three rows for it, so the fourth button, at
    // index 3, must be hidden.
    ASSERT_EQ(buttons.size(), 15);
    EXPECT_EQ(buttons[1]->Self().At("Text").GetComponent<Label>()->Text(), "1-2");
    EXPECT_TRUE(buttons[2]->Self().IsActive());
    EXPECT_FALSE(buttons[3]->Self().IsActive());
    const auto locked = [&](int i) { return buttons[i]->Self().At("Locked").IsActive(); };
    EXPECT_FALSE(locked(0));
    // 1-2 names no requirement in its row. It is locked because 1-1, the stage before it, has no
    // result yet.
    EXPECT_TRUE(locked(1));
    EXPECT_EQ(At("Stage Select Window/Frame/Body/Page/Maps/Chapter 1 Map/Stages/Hero Marker").Position(),
              buttons[1]->Self().Position());

    Results("1-1") = {30};
    Results("1-2") = {30};
    // Chosen again so that the locks are worked out from the two new results.
    select->SelectChapter("1");
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(locked(2)) << "its own requirement still stands";
    // The stage before is joined to the row's own requirement, giving "1-2,MR-1". 1-2 is cleared
    // and MR-1 is not, so the third button stays locked.
    EXPECT_EQ(buttons[2]->GetComponent<UnlockByCondition>()->requiredStage, "1-2,MR-1");

    buttons[0]->Click();
    EXPECT_TRUE(At("Stage Detail").IsActive());
    EXPECT_EQ(select->StageId(), "1-1");
    EXPECT_TRUE(ButtonAt("Stage Detail/Frame/Body/Page/Side/Start").IsInteractable());
}

TEST_F(StageSelectScreen, AnEventChapterListsItsStagesOpeningInTurnAndSaysWhenALaterOneOpens) {
    Open({{{"id", "EV1-1"}, {"start", Date(-10)}, {"expire", Date(20)}},
          {{"id", "EV1-2"}, {"start", Date(-10)}, {"expire", Date(20)}},
          {{"id", "EV1-3"}, {"start", Date(-10)}, {"expire", Date(20)}, {"stageReq", "EV1-1"}},
          {{"id", "EV1-4"}, {"start", Date(12)}, {"expire", Date(20)}}});
    Results("EV1-1") = {50};
    Results("EV1-2") = {50};
    select->SelectEvent("EV1");
    SceneObject& list = At("Event Stage Window/EV1/Window/Scroll View/Viewport/Vertical Layout");
    std::vector<Ref<SceneObject>> shown;
    // The list also holds hidden children, so an index into shown is not an index into the list.
    for (const Ref<SceneObject>& row : list.Children())
        if (row->IsActive()) shown.push_back(row);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_FALSE(At("Event Stage Window/EV2").IsActive());
    EXPECT_TRUE(At("Event Stage Window/Close Button").IsActive());
    const auto open = [&](int i) { return shown[i]->GetComponent<Button>()->IsInteractable(); };
    EXPECT_TRUE(open(0) && open(1) && open(2));
    // The fourth stage is closed by its start date, twelve days ahead, and so it shows that date
    // on its lock.
    EXPECT_FALSE(open(3));
    EXPECT_FALSE(shown[2]->At("Locked").IsActive());
    EXPECT_TRUE(shown[3]->At("Locked/Date").IsActive());
    EXPECT_EQ(shown[3]->At("Locked/Date/Text").GetComponent<Label>()->Text(), now.AddDays(12).ToMonthDay());

    // Taking away the clear of EV1-2 must lock EV1-3, although EV1-1, which its row names, is
    // still cleared. It waits for a clear and not for a day, so its lock shows no date.
    Results("EV1-2").clear();
    select->SelectEvent("");
    ASSERT_EQ(list.ChildCount(), 21) << "the copies of the last opening are replaced";
    EXPECT_FALSE(list.Child(3).GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(list.Child(3).At("Locked").IsActive());
    EXPECT_FALSE(list.Child(3).At("Locked/Date").IsActive());
}

TEST_F(StageSelectScreen, TheSurvivalDetailShowsTodaysWavesInsteadOfABestTime) {
    Open({{{"id", "LST-1"}}});
    select->OpenStageDetail("LST-1");
    const std::string info = "Stage Detail/Frame/Body/Page/Info/First Drops/List/Wave Info";
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(Text(info), LanguageController::GetText("no rewards yet"));
    EXPECT_FALSE(Shown("Stage Detail/Frame/Body/Page/Info/Records/Best Time"));

    // Waves are saved under the chapter, "LST", and not under the id of a single stage.
    DataStorage::currentData->survivalWavePassed["LST"] = 3;
    select->OpenStageDetail("LST-1");
    EXPECT_EQ(Text(info), "WAVE 3");
    EXPECT_EQ(Text("Stage Detail/Frame/Body/Page/Info/First Drops/Heading"), "Today's rewards");
    SceneObject& list = At("Stage Detail/Frame/Body/Page/Info/First Drops/List");
    ASSERT_EQ(list.ChildCount(), 3) << "gold and quivlets, then the wave line";
    // The rewards have to be placed ahead of the wave line, which stays the last child.
    EXPECT_EQ(list.Child(2).Name(), "Wave Info");
}

TEST_F(StageSelectScreen, TheBossRushListsEveryHeroOnceAndOnlyThoseWhoMayStillFightCanBeChosen) {
    Open({{{"id", "RSH-1"}, {"stageType", "bossContinous"}}});
    // A reference into the save, so the push_back further down changes what the screen reads at
    // its next opening.
    std::vector<std::string>& used = DataStorage::currentData->bossContinousSave.usedCharacters;
    used = {"Zod"};
    select->OpenStageDetail("RSH-1");
    // The second opening is deliberate: heroes added again instead of replaced would double the
    // count below.
    select->OpenStageDetail("RSH-1");
    SceneObject& grid = At("Stage Detail/Frame/Body/Page/Side/Characters/Character Grid");
    int entries = 0;
    for (const Ref<SceneObject>& entry : grid.Children()) entries += entry->IsActive();
    EXPECT_EQ(entries, static_cast<int>(DataStorage::instance->allCharacters.size()));

    for (const auto& [name, hero] : DataStorage::instance->allCharacters) {
        const bool free = CharacterSelect::IsCharacterUnlocked(name) && name != "Zod";
        EXPECT_EQ(grid.At(name).GetComponent<Button>()->IsInteractable(), free) << name;
        // The lock follows ownership alone. Zod can be owned and still not be chosen, because he
        // has fought already, and he carries the Used mark for that.
        EXPECT_EQ(grid.At(name).At("Locked").IsActive(), !CharacterSelect::IsCharacterUnlocked(name)) << name;
    }
    Button& zod = *grid.At("Zod").GetComponent<Button>();
    EXPECT_TRUE(zod.Self().At("Used").IsActive());
    EXPECT_FALSE(zod.IsInteractable());
    const std::string before = DataStorage::currentData->selectedCharacter;
    // A click on a button that cannot be used must leave the selected hero as he was.
    zod.Click();
    EXPECT_EQ(DataStorage::currentData->selectedCharacter, before);
    EXPECT_TRUE(ButtonAt("Stage Detail/Frame/Body/Page/Side/Start").IsInteractable());

    used.push_back(CharacterSelect::SelectedCharacter()->Name());
    select->OpenStageDetail("RSH-1");
    EXPECT_FALSE(ButtonAt("Stage Detail/Frame/Body/Page/Side/Start").IsInteractable())
        << "the hero who plays has fought today's rush";
    // Called directly, past the disabled button, so the refusal has to come from StartGame itself.
    // The run after it gives a wrongful start the time to show up in lastStage.
    select->StartGame();
    game.Run(1);
    EXPECT_NE(DataStorage::currentData->lastStage, "RSH-1") << "nor can the panel start it another way";
}

TEST_F(StageSelectScreen, TheDetailShowsTheBearsOfTheStageBossFirstAndWhatItsKindOfRunAsks) {
    Open({{{"id", "3-5"}, {"enemyTypes", "brown_bear,rifle_bear,brown_bear"}, {"boss", "bard_bear"}},
          {{"id", "GLD-1"}, {"stageType", "gold"}, {"boss", "treasure_bear"}},
          {{"id", "RSH-1"}, {"stageType", "bossContinous"}, {"boss", "davivezov"}}});
    const std::string side = "Stage Detail/Frame/Body/Page/Side/";
    // Names the visible entries in their order on screen and puts a star after the boss, so one
    // list checks order, repeats and the boss mark together.
    const auto bears = [&] {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& entry : At(side + "Bears/Bear Grid").Children())
            if (entry->IsActive()) shown.push_back(entry->Name() + (entry->At("Boss").IsActive() ? "*" : ""));
        return shown;
    };
    const std::string rules = "Stage Detail/Frame/Body/Page/Info/Rules";

    select->OpenStageDetail("3-5");
    // The row names brown_bear twice, but it is listed once, and the boss comes first although it
    // stands in another column.
    EXPECT_THAT(bears(), testing::ElementsAre("bard_bear*", "brown_bear", "rifle_bear"));
    EXPECT_FALSE(Shown(rules)) << "a plain stage asks nothing more";
    game.ExpectTidyText();
    game.Screenshot("stage select/detail bears");

    select->OpenStageDetail("GLD-1");
    EXPECT_THAT(bears(), testing::ElementsAre("treasure_bear*"));
    EXPECT_TRUE(Shown(rules));
    EXPECT_EQ(Text(rules + "/Text"), LanguageController::GetText("gold banner"));

    select->OpenStageDetail("RSH-1");
    EXPECT_FALSE(Shown(side + "Bears")) << "the heroes who may fight stand in their place";
    EXPECT_TRUE(Shown(side + "Characters"));
    EXPECT_EQ(Text(rules + "/Text"), LanguageController::GetText("boss rush rules"));
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("stage select/detail boss rush");
}
