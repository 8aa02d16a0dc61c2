/*
 * Proves that each quest can be finished by playing and that its chain of earlier quests ends.
 * ReportsOfPlay walks the stage, plant, shop, hero and roguelike data and builds the tag lists
 * that play can send. The test then asks each quest whether it matches at least one of them, and
 * follows its dependent ids back to a quest that waits for none. The tables are initialised first,
 * since both steps read their rows.
 */
#include <set>

#include "data/hub/GlobalReferences.h"
#include "hub/farm/PlantSpecsData.h"
#include "liveops/quests/QuestData.h"
#include "liveops/shop/ShopData.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Text.h"
#include "progression/characters/CharacterInfo.h"
#include "roguelike/map/RoguelikeMap.h"
#include "stages/enemies/EnemyData.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

using Report = std::vector<std::string>;

/// Every report that the game's actions send to the quests, with the tags that the tables give them: a kill of each
/// bear that a stage sends, the clear of each stage, on each difficulty, and so on.
std::vector<Report> ReportsOfPlay() {
    std::vector<Report> reports{{"spend", "gold"}, {"deliver"}, {"cook"}, {"RGL", "node"}};
    std::vector<std::string> difficulties;
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        // The count entry only marks the end of the enum and is no difficulty that a stage can be
        // played on.
        if (difficulty != Difficulty::count) difficulties.emplace_back(EnumName(difficulty));
    }
    ForEachRow<StageData>([&](const StageData& stage) {
        const std::string chapter = StageSpawner::GetChapter(stage.id);
        const int number = StageSpawner::GetStage(stage.id);
        // A copy, so that the boss can join the list without changing the stage's row.
        std::vector<std::string> enemies = stage.enemyTypes;
        if (!stage.boss.empty()) enemies.push_back(stage.boss);
        for (const std::string& difficulty : difficulties) {
            // The first wave of a survival run is its start, not a clear.
            if (stage.stageType != StageType::survival || number > 1) {
                // Only the clear is held back for the first survival wave; the kills below are
                // reported for it too.
                reports.push_back(
                    {"clear", difficulty, StageSpawner::GetChapterType(chapter), chapter, std::to_string(number)});
            }
            for (const std::string& id : enemies) {
                // An enemy id without a row adds no report, so a quest that counts only that enemy
                // finds no match.
                const auto enemy = SHVAsset::Main().GetFromSheet<EnemyData>(id);
                if (enemy) reports.push_back({"kill", enemy->boss ? "boss" : "minion", id, difficulty, stage.id});
            }
        }
    });
    ForEachRow<PlantSpecsData>([&](const PlantSpecsData& seed) { reports.push_back({"plant", seed.id}); });
    ForEachRow<ShopData>(
        [&](const ShopData& row) { reports.push_back({"buy", std::string(EnumName(row.category)), row.id}); });
    for (const Ref<CharacterInfo>& hero : GlobalReferences::Instance().allCharacters)
        reports.push_back({"skill", Text::ToLower(hero->Name())});
    // The longer of the two cycles sets the range, so a quest for a map that only one cycle
    // reaches still matches.
    for (int map = 1; map <= std::max(RoguelikeMap::firstCycleMaps, RoguelikeMap::secondCycleMaps); ++map)
        reports.push_back({"RGL", "map", std::to_string(map)});
    return reports;
}

}  // namespace

TEST_F(Content, EveryQuestCountsSomethingThatThePlayerDoesAndFollowsAQuestThatExists) {
    ASSERT_TRUE(SHVAsset::Main().Init(nullptr));
    const std::vector<Report> reports = ReportsOfPlay();
    std::set<std::string> quests;
    // This pass collects all the ids before any chain is followed, because a quest may wait for
    // one in a later row.
    ForEachRow<QuestData>([&](const QuestData& quest) {
        quests.insert(quest.id);
        EXPECT_GT(quest.target, 0) << quest.id;
        EXPECT_FALSE(quest.tags.empty()) << quest.id << " would count every report";
        EXPECT_TRUE(std::ranges::any_of(reports, [&](const Report& report) { return quest.Matches(report); }))
            << quest.id << ": nothing that the player does reports " << Text::Join(quest.tags, ",");
    });
    ForEachRow<QuestData>([&](const QuestData& quest) {
        // Starts with the quest itself, so a loop back to it is caught. If A waits for B and B for
        // A, the chain holds A, takes B, and then refuses A.
        std::set<std::string> chain{quest.id};
        for (std::string before = quest.dependent; !before.empty();) {
            // A failed assertion leaves only this row's lambda, and the later quests are still
            // checked. It also guards the lookup below, which dereferences the row of this id.
            ASSERT_TRUE(quests.contains(before)) << quest.id << " waits for the unknown quest " << before;
            ASSERT_TRUE(chain.insert(before).second) << quest.id << " waits for itself through " << before;
            before = SHVAsset::Main().GetFromSheet<QuestData>(before)->dependent;
        }
    });
}
