/*
 * Checks how the hub's live state and the stored record follow each other: gold and quest counts,
 * saving on a pause, weapon slots in both directions and a restart of the hub. The tests change
 * the record in memory, trigger a save or a load, and then read the stored JSON or the live
 * objects. One plain test covers the comparison of versions.
 */
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "data/unlock/PlayTime.h"
#include "platform/Application.h"
#include "platform/core/Json.h"
#include "platform/scene/World.h"
#include "platform/storage/StoredSettings.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::ElementsAre;
using HubRecord = HubTest;

namespace {

std::string StoredSave() {
    return StoredSettings::GetString(SaveStore::key);
}

std::vector<std::string> StoredWeaponsOf(const std::string& hero) {
    const Json save = Json::Parse(StoredSave());
    std::vector<std::string> ids;
    // An empty slot is stored as a JSON null and comes out as the word null, so the position of
    // each weapon stays visible.
    for (const Json& id : save["charactersProgress"][hero]["equippedWeapons"].Items())
        ids.push_back(id.IsNull() ? "null" : id.Text());
    return ids;
}

}  // namespace

TEST(Versions, CompareTheirNumbersPartByPart) {
    // Parts compare as numbers: as text, 1.6.9 would come after 1.6.10 and 2 after 10. Equal
    // versions are not later, yet with an empty comparer even an empty version is.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.6.10", "1.6.0", true}, {"1.6.9", "1.6.10", false}, {"1.2.1", "1.2", true},   {"1.2", "1.2.1", false},
        {"1.2", "1.2", false},     {"1_3", "1.2", true},       {"1.2", "1_3", false},    {"", "", true},
        {"", "1.0.0", false},      {"0.1", "", true},          {"1.x.2", "1.0.1", true}, {"2", "10", false},
    };
    for (const auto& [version, comparer, later] : cases)
        EXPECT_EQ(DataStorage::IsLaterVersion(version, comparer), later) << version << " against " << comparer;
}

TEST_F(HubRecord, GoldSpentIsToldToTheQuestsAndMayRunShort) {
    const auto spent = [] { return DataStorage::currentData->saveQuests.ValueOr("weekly_spend").p; };
    // Income leaves the quest at 0. The record starts with 500, so 500 + 50 - 80 is 470, and
    // spending 600 more gives -130 while the quest counts 80 + 600 = 680.
    DataStorage::AddGold(50);
    EXPECT_EQ(spent(), 0);
    DataStorage::AddGold(-80);
    EXPECT_EQ(DataStorage::GetGold(), 470);
    EXPECT_EQ(spent(), 80);
    DataStorage::AddGold(-600);
    EXPECT_EQ(DataStorage::GetGold(), -130);
    EXPECT_EQ(spent(), 680);
}

TEST_F(HubRecord, APauseSavesUnlessTheRecordLooksUnplayed) {
    DataStorage::currentData->gold = 1234;
    Application::SetPaused(true);
    EXPECT_EQ(Json::Parse(StoredSave())["gold"].Text(), "1234");

    DataStorage::currentData->gold = 4321;
    // Coming back from a pause does not save, so the store keeps the older amount.
    Application::SetPaused(false);
    EXPECT_EQ(Json::Parse(StoredSave())["gold"].Text(), "1234");

    // Before the prologue ends a level beyond the highest is no play of a real player.
    DataStorage::currentData->charactersProgress.At("Zod").level = 1001;
    Application::SetPaused(true);
    EXPECT_EQ(Json::Parse(StoredSave())["gold"].Text(), "1234");
    // The finished prologue lifts the check on the level, and the same record is now stored.
    DataStorage::currentData->prologueDone = true;
    DataStorage::Save();
    EXPECT_EQ(Json::Parse(StoredSave())["gold"].Text(), "4321");
}

TEST_F(HubRecord, TheWeaponSlotsAreWrittenToTheRecordAndReadBack) {
    auto& slots = DataStorage::instance->characterWeapons.At("Vovev");
    // Only the live slots are set here; Save carries them into the record.
    slots[0] = DataStorage::allWeaponsDict.At("hg_t1");
    slots[2] = DataStorage::allWeaponsDict.At("ar_t1");
    DataStorage::Save();
    EXPECT_THAT(StoredWeaponsOf("Vovev"), ElementsAre("hg_t1", "null", "ar_t1"));

    // A weapon that this release lacks leaves its slot as it was.
    DataStorage::currentData->charactersProgress.At("Vovev").equippedWeapons = {"", "melee_t1", "gone_t9"};
    DataStorage::CharacterWeaponsToPref();
    EXPECT_FALSE(slots[0]);
    EXPECT_EQ(slots[1]->Id(), "melee_t1");
    EXPECT_EQ(slots[2]->Id(), "ar_t1");
}

TEST_F(HubRecord, AStartOverMakesOneNewHubOnTheStoredRecord) {
    DataStorage::currentData->gold = 777;
    DataStorage::Save();
    // This amount is not saved, so finding 777 later proves that the new hub read the store and
    // not the old memory.
    DataStorage::currentData->gold = 1;
    const Ref<DataStorage> first = DataStorage::instance;
    DataStorage::Init();
    game.AwaitData();
    // The reference turns false once its object is destroyed, which shows that the old hub is
    // gone.
    EXPECT_FALSE(first);
    EXPECT_EQ(DataStorage::GetGold(), 777);
    // Inactive objects are counted too, so an old hub that was merely switched off would be found.
    EXPECT_EQ(World::FindComponents<DataStorage>(Inactive::include).size(), 1u);
    EXPECT_EQ(World::FindComponents<PlayTime>(Inactive::include).size(), 1u);
    EXPECT_EQ(World::FindComponents<Inventory>(Inactive::include).size(), 1u);
    EXPECT_TRUE(DataStorage::allWeaponsDict.At("melee_t1"));
}
