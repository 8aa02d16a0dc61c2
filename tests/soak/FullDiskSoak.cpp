/*
 * Repeats saves under a random byte limit and compares the record left in the settings with the
 * last one known to be stored. The gold identifies a record, and the padding varies its size.
 * Launches hand over through shared values, so each also checks what was stored before it.
 */
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/save/SaveStore.h"
#include "platform/core/Random.h"
#include "platform/storage/StoredSettings.h"
#include "soak/SoakSupport.h"
#include "support/FullDisk.h"
#include "support/Game.h"

namespace {

constexpr const char* unsavedMessage = "Your progress cannot be saved.";
constexpr int firstGold = 2'000'000;
constexpr int roundsALaunch = 25;
constexpr int longestPadding = 200'000;

int StoredGold() {
    return SaveDataSecure::Deserialize(StoredSettings::GetString(SaveStore::key))->gold;
}

}  // namespace

// Saves again and again while the disk fills up at a random point of the write. A save that cannot be written whole
// leaves the last one stored and tells the player, once until a save is written again; every relaunch loads the last
// one written.
TEST(Soak, AFullDiskKeepsTheOldSaveAndTellsThePlayer) {
    const long rounds = Soak::Setting("FULL_DISK_ROUNDS", 300);
    // Has to come before the first launch, because it covers only this process and those forked
    // later.
    FullDisk::Register();
    Install install(Install::DefaultDate(), Soak::Seed());
    ASSERT_TRUE(Soak::StoreLateGameSave(install, firstGold));

    SharedWithChildren<int> stored;
    SharedWithChildren<int> refusals;
    *stored = firstGold;
    for (long first = 0; first < rounds; first += roundsALaunch) {
        ASSERT_TRUE(install.Launch(
            [&](Game& game) {
                game.errors.Allow("The settings could not be stored");
                game.AwaitData();
                SaveDataSecure& save = *DataStorage::currentData;
                ASSERT_EQ(save.gold, *stored) << "at the launch before round " << first;
                // Differs by launch but repeats with the same seed: seed 3 at round 25 gives 3 *
                // 7919 + 25 = 23782.
                Random random(Soak::Seed() * 7919 + static_cast<int>(first));
                bool told = false;
                for (long round = first; round < std::min(rounds, first + roundsALaunch); ++round) {
                    const int padding = random.Range(0, longestPadding);
                    save.conversationsWatched.back().assign(padding, 'a' + round % 26);
                    save.gold = firstGold + 1 + static_cast<int>(round);
                    // A padding of 10'000 gives a limit between 0 and about 130'000 bytes, so a
                    // write may fail at its start, midway or not at all.
                    FullDisk::Limit(random.Range(0, 3 * padding + 100'000));
                    DataStorage::Save();
                    const bool refused = FullDisk::Refused();
                    FullDisk::Lift();
                    game.Run(0.5);
                    const int gold = StoredGold();
                    const bool tells = game.Sees(unsavedMessage);
                    // The stored gold decides, not the refusal: a save may count as written
                    // although some write was refused.
                    if (gold == save.gold) {
                        EXPECT_FALSE(tells) << "round " << round;
                        *stored = gold;
                        told = false;
                    } else {
                        ++*refusals;
                        EXPECT_TRUE(refused) << "round " << round;
                        EXPECT_EQ(gold, *stored) << "round " << round;
                        // Only the first failure in a row tells the player: fail, fail, success,
                        // fail gives a message, none, none and a message.
                        EXPECT_EQ(tells, !told) << "round " << round;
                        told = true;
                    }
                    // Closed so that the next round's check does not see the same message again.
                    if (tells) game.Tap("Message/OK");
                    ASSERT_FALSE(testing::Test::HasFailure());
                }
                // Quitting saves once more, on a disk with room.
                game.Quit();
                *stored = StoredGold();
            },
            Game::NoScene()));
    }
    ASSERT_TRUE(install.Launch(
        [&](Game& game) {
            game.AwaitData();
            // Covers the save that the last launch made on quitting, which no round compares.
            EXPECT_EQ(DataStorage::GetGold(), *stored);
        },
        Game::NoScene()));
    std::printf("%ld saves, %d of them refused by the full disk\n", rounds, *refusals);
}
