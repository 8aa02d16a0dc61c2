#include <atomic>
#include <csignal>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/save/SaveStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoredSettings.h"
#include "soak/SoakSupport.h"
#include "support/Game.h"

namespace {

/// What a launch that saves over and over tells the test that kills it.
struct SaveProgress {
    /// The gold of the record that the launch found.
    std::atomic<int> loaded = -1;
    std::atomic<bool> ready = false;
    /// The gold of the record being written, and of the last one written whole.
    std::atomic<int> writing = 0;
    std::atomic<int> finished = 0;
    std::atomic<int> saves = 0;
    char firstError[1024] = {};
};

constexpr int firstGold = 1'000'000;
/// Each record carries a watched conversation of a length up to this, so that writes take their time and vary.
constexpr int longestPadding = 300'000;

/// Launches the game, notes what it loaded and saves new records until it is killed.
[[noreturn]] void SaveUntilKilled(Install& install, SaveProgress& progress, int seed) {
    Log::Listen([&](const LogLine& line) {
        if (line.level >= LogLevel::error && !progress.firstError[0] && !line.message.starts_with("Load time: ")) {
            std::strncat(progress.firstError, line.message.c_str(), sizeof progress.firstError - 1);
        }
    });
    {
        Game game(install, Game::NoScene());
        game.AwaitData();
        SaveDataSecure& save = *DataStorage::currentData;
        progress.loaded = save.gold;
        if (StoredSettings::Has(SaveStore::backupKey)) std::strcpy(progress.firstError, "the save was kept aside");
        Random random(seed);
        progress.ready = true;
        for (int gold = progress.finished + 1;; ++gold) {
            save.gold = gold;
            save.conversationsWatched.back().assign(random.Range(0, longestPadding), 'a' + gold % 26);
            progress.writing = gold;
            DataStorage::Save();
            progress.finished = gold;
            ++progress.saves;
        }
    }
}

/// Waits for the launch to have loaded its record; false when it died or took too long.
bool AwaitReady(pid_t child, const SaveProgress& progress) {
    for (int waited = 0; waited < 120'000; ++waited) {
        if (progress.ready) return true;
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        usleep(1000);
    }
    return false;
}

}  // namespace

// Starts from a late-game record and, again and again, kills a launch that saves new records one after another at a
// random moment. Each next launch must load the record written last or the one that was being written, whole.
TEST(Soak, KillsWhileSavingLeaveTheLastSaveOrTheOneBeingWritten) {
    const long kills = Soak::Setting("KILLS", 1000);
    const long longestWaitMicroseconds = Soak::Setting("KILL_WAIT_US", 60'000);
    Random random(Soak::Seed());
    Install install(Install::DefaultDate(), Soak::Seed());
    ASSERT_TRUE(Soak::StoreLateGameSave(install, firstGold));

    SharedWithChildren<SaveProgress> progress;
    progress->finished = progress->writing = firstGold;
    long savesKilled = 0;
    for (long round = 0; round < kills; ++round) {
        const int finished = progress->finished;
        const int writing = progress->writing;
        progress->ready = false;
        progress->loaded = -1;
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(install, *progress, Soak::Seed() * 100'003 + static_cast<int>(round));
        const bool ready = AwaitReady(child, *progress);
        if (ready) usleep(random.Range(0, static_cast<int>(longestWaitMicroseconds)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(ready) << "Launch " << round << " did not load its record: " << progress->firstError;
        ASSERT_STREQ(progress->firstError, "") << "in launch " << round;
        ASSERT_TRUE(progress->loaded == finished || progress->loaded == writing)
            << "Launch " << round << " loaded the record of gold " << progress->loaded << ", not " << finished << " or "
            << writing;
        savesKilled += progress->writing != progress->finished;
    }
    ASSERT_TRUE(install.Launch(
        [&](Game& game) {
            game.AwaitData();
            const int gold = DataStorage::GetGold();
            EXPECT_TRUE(gold == progress->finished || gold == progress->writing) << gold;
            EXPECT_FALSE(StoredSettings::Has(SaveStore::backupKey));
            for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path())) {
                EXPECT_FALSE(entry.path().filename().string().starts_with("settings-damaged")) << entry.path();
            }
        },
        Game::NoScene()));
    std::printf("%ld kills, %ld of them while a save was under way\n", kills, savesKilled);
}
