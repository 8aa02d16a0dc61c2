#include "app/log/Logger.h"

#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "platform/scene/StartupHook.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"

// Before the other hooks, whose errors belong in the file.
STARTUP_HOOK(Logger, OnRun, -100);

namespace {

constexpr std::string_view fileName = "log.txt";
/// Breaks the line in the file, in a link and in an HTML mail, wherever the text is pasted.
constexpr std::string_view lf = "\n%0A<br>";
constexpr int ruleLength = 59;

std::string Header() {
    return fmt::format(
        "Game version: {1}{0}Device model: {2}{0}Device name: {3}{0}Device type: {4}{0}Operating system: {5}{0}"
        "System Memory: {6}",
        lf, Device::AppVersion(), Device::Model(), Device::Name(), Device::Type(), Device::OperatingSystem(),
        Device::MemoryMegabytes());
}

/// On a full disk the lines stay in the report alone: the log cannot tell of its own failure.
template <class Writing>
void KeepInFile(Writing&& writing) {
    try {
        writing();
    } catch (const StorageError&) {
    }
}

}  // namespace

void Logger::OnRun() {
    const std::string header = Header();
    allLogs.append(header).append(lf);
    Log::Listen(HandleLog);
    KeepInFile([&] { DataFolder::Write(fileName, header + "\n"); });
}

void Logger::HandleLog(const LogLine& line) {
    if (line.level != LogLevel::error) return;
    const std::string entry = fmt::format("Error {} {}", line.stack, line.message);
    allLogs.append(entry).append(lf);
    KeepInFile([&] { DataFolder::Append(fileName, entry + "\n"); });
}

void Logger::ReportBug() {
    const std::string id = DataStorage::currentData ? DataStorage::currentData->playfabId : "";
    const std::string body =
        fmt::format("Explain the bug here:{0}{0}{0}{0}{1}{0}{2}ID: {3}", lf, std::string(ruleLength, '_'), allLogs, id);
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", AppSettings::Current().supportAddress,
                                MyEscapeURL("Report Bug"), MyEscapeURL(Text::Replace(body, lf, "\n"))));
}

std::string Logger::MyEscapeURL(std::string_view text) {
    return Text::Replace(Http::Escape(text), "+", "%20");
}
