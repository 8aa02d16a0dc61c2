/*
 * Checks how stage ids split into chapter and number, which kind a chapter is, which stage comes
 * next, and how difficulty raises the enemy count. The tests on the next stage and the count set
 * static state, the current stage data and the difficulty, and put it back at the end so later
 * tests start clear.
 */
#include <gtest/gtest.h>

#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"

TEST(StageIds, ChapterAndStageNumberComeFromTheIdsParts) {
    // Without a hyphen the whole id is the chapter. A second part that is missing or no number
    // gives stage 1, and a third part is ignored.
    const struct {
        const char* id;
        const char* chapter;
        int stage;
    } cases[] = {{"CVN-12", "CVN", 12}, {"Tutorial 1", "Tutorial 1", 1}, {"LST-x", "LST", 1},
                 {"1-4", "1", 4},       {"RPS-2-b", "RPS", 2},           {"2-", "2", 1}};
    for (const auto& [id, chapter, stage] : cases) {
        EXPECT_EQ(StageSpawner::GetChapter(std::string(id)), chapter) << id;
        EXPECT_EQ(StageSpawner::GetStage(std::string(id)), stage) << id;
    }
}

TEST(StageIds, ChapterTypesNameTheKindOfChapter) {
    // Digits alone make a story chapter; a code that is not known, such as "7a", comes back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "story"},      {"DST", "blueprint"}, {"BIM", "blueprint"}, {"ICB", "talent"}, {"MR", "extra"},
        {"GLD", "survival"}, {"LST", "survival"},  {"CVN", "CVN"},       {"7a", "7a"},      {"", ""}};
    for (const auto& [code, type] : cases) EXPECT_EQ(StageSpawner::GetChapterType(std::string(code)), type) << code;
}

TEST(StageIds, TheNextStageFollowsTheCurrentOneInItsChapter) {
    StageSpawner::stageData = std::make_shared<StageData>();
    // The number is raised as a number, so 9 becomes 10.
    for (const auto& [id, next] : {std::pair{"2-4", "2-5"}, {"LST-9", "LST-10"}, {"LST-1", "LST-2"}}) {
        StageSpawner::stageData->id = id;
        EXPECT_EQ(StageSpawner::NextStageId(), next);
        EXPECT_EQ(StageSpawner::GetChapterType(), StageSpawner::GetChapterType(StageSpawner::GetChapter()));
    }
    StageSpawner::stageData = nullptr;
}

TEST(StageIds, EachDifficultyAddsATenthOfTheEnemiesCutToAWholeNumber) {
    StageData row;
    // For 15 the tenths give 15, 16.5, 18 and 19.5, cut to 15, 16, 18 and 19.
    for (const auto& [base, counts] :
         {std::pair{15, std::array{15, 16, 18, 19}}, {20, std::array{20, 22, 24, 26}}, {7, std::array{7, 7, 8, 9}}}) {
        row.enemyCount = base;
        for (int d = 0; d < 4; ++d) {
            StageSelect::difficulty = static_cast<Difficulty>(d);
            EXPECT_EQ(row.TotalEnemyCount(), counts[static_cast<size_t>(d)]) << base << " on " << d;
        }
    }
    StageSelect::difficulty = Difficulty::easy;
}

// A capital is accepted, and an unknown word gives no value rather than a default.
TEST(StageIds, OnlyTheFourDifficultiesAreNames) {
    EXPECT_EQ(StageSelect::ParseDifficulty("Hard"), Difficulty::hard);
    EXPECT_EQ(StageSelect::ParseDifficulty("nightmare"), Difficulty::nightmare);
    EXPECT_EQ(StageSelect::ParseDifficulty("count"), std::nullopt);
    EXPECT_EQ(StageSelect::ParseDifficulty("brutal"), std::nullopt);
}
