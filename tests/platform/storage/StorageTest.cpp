/*
 * Checks that stored settings and files survive restarts, kills, full disks and damage, and that
 * names and secrets stay inside their bounds. Each test works in its own temporary data folder.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ProtectedSettings.h"
#include "platform/storage/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    Storage() { DataFolder::Use(folder / "data"); }
    // The destructor body runs before the members go, so the store is closed while its folder
    // still exists.
    ~Storage() override { StoredSettings::Close(); }

    TempFolder folder;
};

TEST_F(Storage, SettingsOutlastTheRunAndAbsentDiffersFromEmpty) {
    StoredSettings::SetString("login", "");
    // The apostrophe checks that a name is treated as plain data.
    StoredSettings::SetInt("it's", -3);
    StoredSettings::SetFloat("volume", 0.1f);
    const std::string deviceId = Device::Id();
    // Opening again makes the reads below come from the disk and not from what is still in memory.
    StoredSettings::Open();
    EXPECT_EQ(StoredSettings::GetString("login", "absent"), "");
    EXPECT_EQ(StoredSettings::GetInt("it's"), -3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.1f);

    StoredSettings::Delete("login");
    EXPECT_FALSE(StoredSettings::Has("login"));
    StoredSettings::DeleteAll();
    EXPECT_EQ(StoredSettings::GetInt("it's", 9), 9);
    EXPECT_EQ(Device::Id(), deviceId);
}

TEST_F(Storage, AKillInTheMiddleOfWritingLeavesAllOldOrAllNew) {
    // Length and letter both follow from the round, so a file can be judged by its size alone:
    // 200,003 characters mean round 3 and must all be 'd'.
    const auto saveOf = [](int round) { return std::string(200'000 + round, static_cast<char>('a' + round % 26)); };
    for (int attempt = 0; attempt < 12; ++attempt) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int round = 0;; ++round) {
                StoredSettings::Together([&] {
                    StoredSettings::SetString("save", saveOf(round));
                    StoredSettings::SetInt("round", round);
                });
                DataFolder::Write("file", saveOf(round));
                // Closing the pipe tells the parent that one full round is on the disk, so there
                // is something to read after the kill.
                if (round == 0) close(started[1]);
            }
        }
        // The parent must drop its own write end, or the read below would never see the end of the
        // pipe and would block.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The wait grows from 0 to 18.7 milliseconds, so that the kills land at different points
        // of the writing.
        usleep(attempt * 1700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // Both values were set in one Together, so the text must belong to the very round stored
        // beside it.
        EXPECT_TRUE(StoredSettings::GetString("save") == saveOf(StoredSettings::GetInt("round", -1)));
        const std::string file = DataFolder::Read("file").value();
        EXPECT_TRUE(file == saveOf(static_cast<int>(file.size()) - 200'000));
        // The store is closed before the next fork, so that the child does not inherit an open
        // one.
        StoredSettings::Close();
    }
}

TEST_F(Storage, AFullDiskIsReportedAndKeepsTheOldValues) {
    StoredSettings::SetString("save", "old");
    DataFolder::Write("file", "old");
    LogCapture log;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard one kept, the process may raise it again.
    const rlimit small{100'000, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_FALSE(StoredSettings::SetString("save", std::string(500'000, 'x')));
    EXPECT_THROW(DataFolder::Write("file", std::string(500'000, 'x')), StorageError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("settings.db")));
    EXPECT_EQ(StoredSettings::GetString("save"), "old");
    EXPECT_EQ(DataFolder::Read("file"), "old");
    EXPECT_TRUE(StoredSettings::SetString("save", "new"));
}

TEST_F(Storage, ADamagedFileIsKeptAside) {
    const std::string rubbish(5000, '?');
    DataFolder::Write("settings.db", rubbish);
    LogCapture log;
    EXPECT_TRUE(StoredSettings::SetInt("quality", 3));
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("settings-damaged-1.db")));
    EXPECT_EQ(DataFolder::Read("settings-damaged-1.db"), rubbish);
}

TEST_F(Storage, ProtectedValuesAreNeverOnTheDiskInTheClear) {
    namespace fs = std::filesystem;
    ProtectedSettings::SetString("password", "honey pot");
    for (const fs::directory_entry& file : fs::directory_iterator(DataFolder::Path())) {
        EXPECT_EQ(Files::Read(file).find("honey pot"), std::string::npos) << file;
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    EXPECT_EQ(ProtectedSettings::GetString("password"), "honey pot");
    // With another key the stored value can no longer be read and counts as absent.
    DataFolder::Write("settings.key", std::string(32, 'k'));
    EXPECT_FALSE(ProtectedSettings::Has("password"));
}

TEST_F(Storage, NamesCannotLeaveTheDataFolder) {
    for (const char* name : {"../out", "a/../../out", "/tmp/out", ""}) {
        EXPECT_THROW(DataFolder::Write(name, "x"), StorageError) << name;
    }
    // The leading byte order mark is dropped by ReadText.
    DataFolder::Append("logs/log.txt", "\xEF\xBB\xBFone ");
    DataFolder::Append("logs/log.txt", "two");
    EXPECT_EQ(DataFolder::ReadText("logs/log.txt"), "one two");
    EXPECT_EQ(DataFolder::Read("missing"), std::nullopt);
}
