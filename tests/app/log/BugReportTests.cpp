/*
 * Checks that a logged error reaches both the log file and the mail that a bug report opens. Each
 * test starts Logger, logs an error through MyLog, and swaps the device's URL opener for one that
 * keeps the mailto link for inspection.
 */
#include "app/log/Logger.h"
#include "app/log/MyLog.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "support/FullDisk.h"
#include "support/Game.h"

using BugReport = BareGameTest;

TEST_F(BugReport, TheMailCarriesTheLogEscapedAndTheFileKeepsItAsItStands) {
    Logger::OnRun();
    // The error is announced to the test game before it is logged.
    game.errors.Expect("tea & honey #2");
    MyLog::LogError("tea & honey #2");
    std::string link;
    Device::UseUrlOpener([&](const std::string& url) {
        link = url;
        return true;
    });
    Logger::ReportBug();
    // Takes the opener away again, since it refers to the local link.
    Device::UseUrlOpener({});

    const std::string file = DataFolder::ReadText("log.txt").value_or("");
    EXPECT_TRUE(file.starts_with("Game version: ")) << file;
    EXPECT_NE(file.find("tea & honey #2\n\r\n\rWenmoor\n"), std::string::npos) << file;

    EXPECT_TRUE(
        link.starts_with("mailto:support@wildmarch.example?subject=Report%20Bug&body=Explain%20the%20bug%20here"))
        << link;
    // The one bare ampersand separates subject from body. One from the log would end the body
    // early, so it travels as %26.
    EXPECT_EQ(std::ranges::count(link, '&'), 1) << link;
    EXPECT_EQ(link.find('#'), std::string::npos) << link;
    // Spaces must be %20, because a plus sign in a mailto link stands for itself.
    EXPECT_EQ(link.find('+'), std::string::npos) << link;
    EXPECT_NE(link.find("tea%20%26%20honey%20%232"), std::string::npos) << link;
    EXPECT_NE(link.find("%0AGame%20version%3A%20"), std::string::npos) << link;
    EXPECT_TRUE(link.ends_with("ID%3A%20")) << link;
}

TEST_F(BugReport, OnAFullDiskTheReportKeepsTheErrorsThatTheFileCannot) {
    FullDisk::Register();
    // With a limit of zero the log file can't take any text from the start.
    FullDisk::Limit(0);
    testing::internal::CaptureStderr();
    Logger::OnRun();
    game.errors.Expect("tea & honey #3");
    MyLog::LogError("tea & honey #3");
    const std::string console = testing::internal::GetCapturedStderr();
    FullDisk::Lift();

    EXPECT_TRUE(FullDisk::Refused());
    EXPECT_EQ(console.find("exception: "), std::string::npos) << console;
    EXPECT_EQ(DataFolder::Read("log.txt").value_or(""), "");
    std::string link;
    Device::UseUrlOpener([&](const std::string& url) {
        link = url;
        return true;
    });
    Logger::ReportBug();
    Device::UseUrlOpener({});
    // The file is empty, so the report must get this error from somewhere other than the file.
    EXPECT_NE(link.find("tea%20%26%20honey%20%233"), std::string::npos) << link;
}
