/*
 * Checks how quests count. A report, given as a list of tags, goes to QuestSystem::QuestProgress,
 * which compares it with the tags of the quests in the static table and changes the progress of
 * those that match. Around that the tests cover quests that depend on others, the resets raised by
 * the clock's day and week events, reports held until a scene unloads, and main quests that take
 * their progress from the stage record. The fixture empties the table first, so that only quests
 * added by a test can respond.
 */
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/time/OnlineTime.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/core/Text.h"
#include "platform/scene/Scenes.h"
#include "support/Game.h"

namespace {

/// Quests of the test's own, in place of the table's.
class Quests : public HubTest {
protected:
    Quests() { QuestSystem::questsData.Clear(); }

    // The table and the caller share the row, so a test reads progress from the same object that
    // QuestProgress updates. A target of 10 leaves room for partial counts, and an empty dependent
    // means that the quest waits for no other.
    std::shared_ptr<QuestData> Add(const std::string& id, std::vector<std::string> tags, float target = 10,
                                   QuestType type = QuestType::Main, const std::string& dependent = "") {
        auto row = std::make_shared<QuestData>();
        row->id = id;
        row->tags = std::move(tags);
        row->target = target;
        row->questType = type;
        row->dependent = dependent;
        QuestSystem::questsData.Add(id, row);
        return row;
    }
};

}  // namespace

// Tags are compared by position from the front, and a report may be longer than the pattern but
// not shorter. "any" fits whatever tag stands in its place, on either side, yet some tag must
// stand there: {"kill", "any"} refuses a bare {"kill"}. Case matters, and an empty pattern takes
// each report.
TEST_F(Quests, AQuestsTagsArePatternsOnTheFirstTagsOfAReport) {
    const struct {
        std::vector<std::string> pattern;
        std::vector<std::string> report;
        bool counts;
    } cases[] = {
        {{"kill", "any"}, {"kill", "boss", "davivezov", "hard", "1-15"}, true},
        {{"kill", "any"}, {"kill", "minion"}, true},
        {{"kill", "any"}, {"kill"}, false},
        {{"kill", "boss"}, {"kill", "minion", "brown_bear"}, false},
        {{"kill", "boss"}, {"kill", "any"}, true},
        {{"clear", "any", "story"}, {"clear", "easy", "story", "1", "3"}, true},
        {{"Clear"}, {"clear"}, false},
        {{}, {"spend", "gold"}, true},
    };
    for (const auto& [pattern, report, counts] : cases) {
        const auto quest = Add("q", pattern);
        QuestSystem::QuestProgress(report, 2);
        EXPECT_EQ(quest->Progress(), counts ? 2 : 0) << Text::Join(pattern, ",") << " / " << Text::Join(report, ",");
        // Each case uses the id "q" again, so both the table and the saved progress are cleared;
        // otherwise the 2 counted in one case would carry into the next.
        QuestSystem::questsData.Clear();
        DataStorage::currentData->saveQuests.Clear();
    }
}

TEST_F(Quests, AReportAddsOrSetsTheCountWithinZeroAndTheTarget) {
    const auto quest = Add("q", {"cook"});
    const struct {
        float before;
        float value;
        bool increment;
        // 8 + 5 stops at the target of 10, and 3 - 5 stops at 0. Without increment the value
        // replaces the count, so 7 becomes 3. A quest already at its target keeps it, whether the
        // report would set it to 3 or take 4 away.
        float after;
    } cases[] = {{8, 5, true, 10}, {7, 3, false, 3}, {3, -5, true, 0}, {10, 3, false, 10}, {10, -4, true, 10}};
    for (const auto& [before, value, increment, after] : cases) {
        quest->SetProgress(before);
        QuestSystem::QuestProgress({"cook"}, value, increment);
        EXPECT_EQ(quest->Progress(), after) << before << (increment ? " + " : " = ") << value;
    }
}

TEST_F(Quests, AQuestAfterAnotherCountsOnceThatOneIsCompleteAndIsListedOnceItIsClaimed) {
    const auto first = Add("first", {"deliver"}, 1);
    const auto second = Add("second", {"deliver"}, 5, QuestType::Main, "first");
    // This report completes the first quest, whose target is 1. The second was still locked when
    // the report came in, so it starts counting with the next one. Counting and listing have
    // separate conditions: completion unlocks the count, the claim unlocks visibility.
    QuestSystem::QuestProgress({"deliver"});
    EXPECT_EQ(first->Progress(), 1);
    EXPECT_EQ(second->Progress(), 0) << "one report does not count for the quest that it unlocks";
    QuestSystem::QuestProgress({"deliver"});
    EXPECT_EQ(second->Progress(), 1);
    EXPECT_FALSE(second->IsVisible());
    first->SetClaimed(true);
    EXPECT_TRUE(second->IsVisible());

    // The orphan depends on an id that is not in the table. That is logged as an error, which has
    // to be announced beforehand, and the quest stays locked.
    game.errors.Expect("lacks");
    const auto orphan = Add("orphan", {"deliver"}, 5, QuestType::Main, "gone");
    QuestSystem::QuestProgress({"deliver"});
    EXPECT_EQ(orphan->Progress(), 0);
}

TEST_F(Quests, TheDayStartsDailyQuestsOverAndTheWeekWeeklyOnes) {
    const auto daily = Add("daily", {"plant"}, 10, QuestType::Daily);
    const auto eventDaily = Add("event daily", {"plant"}, 10, QuestType::EventDaily);
    const auto weekly = Add("weekly", {"plant"}, 10, QuestType::Weekly);
    const auto main = Add("main", {"plant"}, 10, QuestType::Main);
    // One report brings all four quests to 4, so whatever differs afterwards comes from the
    // resets.
    QuestSystem::QuestProgress({"plant"}, 4);
    daily->SetClaimed(true);
    DataStorage::currentData->claimedDaily = {1, 2};

    // The day clears progress and claim of the daily kinds together with the claimed steps of the
    // day's bar. The weekly quest keeps its 4 until the week event.
    OnlineTime::OnDayChange.Raise();
    EXPECT_EQ(daily->Progress(), 0);
    EXPECT_FALSE(daily->Claimed());
    EXPECT_EQ(eventDaily->Progress(), 0);
    EXPECT_TRUE(DataStorage::currentData->claimedDaily.empty());
    EXPECT_EQ(weekly->Progress(), 4);
    OnlineTime::OnWeekChange.Raise();
    EXPECT_EQ(weekly->Progress(), 0);
    EXPECT_EQ(main->Progress(), 4);

    // The reset daily quest holds neither progress nor a claim by now, so its record can go, while
    // the main quest's 4 must survive.
    QuestSystem::CleanSave();
    EXPECT_FALSE(DataStorage::currentData->saveQuests.Contains("daily"));
    EXPECT_TRUE(DataStorage::currentData->saveQuests.Contains("main"));
}

TEST_F(Quests, AHeldReportWaitsForTheSceneToUnloadAndCountsOnce) {
    const auto quest = Add("q", {"RGL", "node"});
    // The last argument holds the report back. The first unload delivers it, whichever scene it
    // names, and the second finds nothing left to deliver, so the count stays at 3 and does not
    // become 6.
    QuestSystem::QuestProgress({"RGL", "node"}, 3, true, true);
    EXPECT_EQ(quest->Progress(), 0);
    Scenes::onUnloaded.Raise("Roguelike");
    EXPECT_EQ(quest->Progress(), 3);
    Scenes::onUnloaded.Raise("Main");
    EXPECT_EQ(quest->Progress(), 3);
}

TEST_F(Quests, ADescriptionIsInThePlayersLanguageOrElseInEnglish) {
    const auto quest = Add("q", {"cook"});
    // Texts are picked by language, English first and Indonesian second. The blank entries stand
    // for missing translations, for which the English text is used.
    quest->descriptions.texts = {"Cook a dish.", "Masak satu hidangan.", "", "", "", "", ""};
    LanguageController::SetLanguage(LanguageType::ID);
    EXPECT_EQ(quest->Description(), "Masak satu hidangan.");
    LanguageController::SetLanguage(LanguageType::PT);
    EXPECT_EQ(quest->Description(), "Cook a dish.");
    LanguageController::SetLanguage(LanguageType::EN);
}

// A save from before a main quest counted, or one restored from an older version, already holds the clears.
TEST_F(Quests, AMainQuestToClearANamedStageOrBeatANamedBossReadsTheStagesRecord) {
    // A single result for stage 1-15, which satisfies "any" and "easy" but not "hard". No report
    // is sent in this test, so progress can only come from this record. The tags must name a stage
    // or a boss: {"clear", "any", "story"} and {"kill", "boss"} are too general, and a daily quest
    // does not look at the record at all.
    DataStorage::currentData->stageResults["1-15"] = {90};
    const struct {
        std::vector<std::string> tags;
        QuestType type;
        bool done;
    } cases[] = {
        {{"clear", "any", "story", "1", "15"}, QuestType::Main, true},
        {{"clear", "easy", "story", "1", "15"}, QuestType::Main, true},
        {{"clear", "hard", "story", "1", "15"}, QuestType::Main, false},
        {{"clear", "any", "story", "1", "14"}, QuestType::Main, false},
        {{"clear", "any", "story", "1", "15"}, QuestType::Daily, false},
        {{"clear", "any", "story"}, QuestType::Main, false},
        {{"kill", "boss", "davivezov"}, QuestType::Main, true},
        {{"kill", "boss", "brown_bear"}, QuestType::Main, false},
        {{"kill", "boss"}, QuestType::Main, false},
    };
    for (const auto& [tags, type, done] : cases) {
        const auto quest = Add("q", tags, 1, type);
        EXPECT_EQ(quest->Progress(), done ? 1 : 0) << Text::Join(tags, ",");
        QuestSystem::questsData.Clear();
    }
    // With a target of 3 one recorded clear proves too little, so the quest stays at 0 and does
    // not start at 1.
    const auto often = Add("often", {"clear", "any", "story", "1", "15"}, 3);
    EXPECT_EQ(often->Progress(), 0) << "the record keeps no count of clears";
}
