/*
 * Runs the size check, the question and the download as one chain: Confirmation asks for the size,
 * the player's yes starts the StartPreDownload routine, and Finish turns its outcome into a
 * message whose OK reports to the caller. Apart from that chain, CheckCatalog fetches the
 * catalogue and only logs whether it lists a bundle that is not installed. UpdateCatalog reaches
 * the object through `instance`, so it needs the startup hook to have spawned it first.
 */
#include "app/remote/RemoteContentManager.h"

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "platform/Application.h"
#include "platform/assets/Assets.h"
#include "platform/core/Json.h"
#include "platform/net/Http.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/services/AppSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// After the pop-ups, which it talks through.
STARTUP_HOOK(RemoteContentManager, OnRun, -30);

namespace {

constexpr std::string_view sizePending = "get download size";
constexpr float progressSeconds = 0.1f;
/// From this failure in a row on, only a restart helps.
constexpr int failuresBeforeRestart = 5;

}  // namespace

void RemoteContentManager::Describe(Type<RemoteContentManager>& type) {
    type.Field("defaultLabels", &RemoteContentManager::defaultLabels);
    type.Field("extraLabels", &RemoteContentManager::extraLabels);
    type.Field("_bucketId", &RemoteContentManager::_bucketId);
    type.Field("_badge", &RemoteContentManager::_badge);
    type.Field("downloadProgressWindow", &RemoteContentManager::downloadProgressWindow);
    type.Field("downloadProgressBar", &RemoteContentManager::downloadProgressBar);
    type.Field("downloadProgressPercent", &RemoteContentManager::downloadProgressPercent);
    type.Action("UpdateCatalog", &RemoteContentManager::UpdateCatalog);
}
REGISTER_TYPE(RemoteContentManager);

void RemoteContentManager::OnRun() {
    Spawn(Resources::Load<RemoteContentManager>("Remote Content Manager"));
}

void RemoteContentManager::OnCreate() {
    // The fields belong to the spawned object, while other code reads the statics, so the values
    // are copied over here.
    bucketId = _bucketId;
    badge = _badge;
    instance = this;
    Self().MakePersistent();
}

std::string RemoteContentManager::SizeText(int64_t bytes) {
    static constexpr std::array units{"B", "KB", "MB", "GB", "TB", "PB"};
    auto value = static_cast<double>(bytes);
    size_t unit = 0;
    // The second test stops at PB, so a huge size is shown in thousands of PB instead of reading
    // past the table.
    while (value >= 1000 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    // The fixed decimals put a point into every number, which stops the trimming before it reaches
    // whole digits: 500000 gives "500.00", then "500." and "500 KB", while 1500000 gives "1.50"
    // and "1.5 MB".
    std::string number = fmt::format("{:.2f}", value);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number + " " + units[unit];
}

void RemoteContentManager::Confirmation(OnDone onDone) {
    PopUp::AddLoading(std::string(sizePending));
    RemoteContent::GetDownloadSize(this, extraLabels, [this, onDone](RemoteContent::Status status, int64_t size) {
        // Comes before any branch, because the overlay stays up as long as the name is listed.
        PopUp::RemoveLoading(std::string(sizePending));
        MyLog::Log(fmt::format("checking download size: {}", size));
        const bool succeeded = status == RemoteContent::Status::succeeded;
        if (size > 0 && succeeded) {
            const std::string question =
                Text::Replace(LanguageController::Translate("Download asset [size]?"), "[size]", SizeText(size));
            return PopUp::Confirmation(question, [this, onDone] {
                // While a download runs, a further yes starts no second one, and its `onDone` is
                // not kept.
                if (!downloading.IsRunning()) downloading = StartRoutine(StartPreDownload(onDone));
            });
        }
        // A size of 0 means that nothing is missing only if the request succeeded, so the status
        // is tested too.
        if (onDone) onDone(size == 0 && succeeded ? RemoteContent::Status::none : RemoteContent::Status::failed);
    });
}

Routine RemoteContentManager::StartPreDownload(OnDone onDone) {
    const auto download = RemoteContent::DownloadDependencies(*this, extraLabels);
    downloadProgressWindow->SetActive(true);
    while (!download->isDone) {
        ShowProgress(*download);
        co_await Wait::RealSeconds(progressSeconds);
    }
    // The loop ends without drawing the state that ended it, so the final figures are drawn once
    // more.
    ShowProgress(*download);
    downloadProgressWindow->GetComponent<Transition>()->OutTransition(false);
    Finish(download->status, std::move(onDone));
}

void RemoteContentManager::ShowProgress(const RemoteContent::Download& download) {
    const float fraction = download.PercentComplete();
    downloadProgressBar->SetFillAmount(fraction);
    // With a fraction of 0.25 and 500000 of 2000000 bytes, the text reads "25% (500 KB/2 MB)".
    downloadProgressPercent->SetText(fmt::format("{:.0f}% ({}/{})", fraction * 100, SizeText(download.downloadedBytes),
                                                 SizeText(download.totalBytes)));
}

void RemoteContentManager::Finish(RemoteContent::Status status, OnDone onDone) {
    // Wraps the outcome in an action without arguments, as the message's OK expects, so the caller
    // goes on only after the player has pressed it.
    const auto report = [onDone](RemoteContent::Status outcome) {
        return [onDone, outcome] {
            if (onDone) onDone(outcome);
        };
    };
    if (status == RemoteContent::Status::succeeded) {
        failCount = 0;
        return PopUp::Message("Download completed!", report(status));
    }
    // Counts before comparing: failures 1 to 4 in a row report back, and the fifth offers only to
    // quit, without calling `onDone`.
    if (++failCount < failuresBeforeRestart) {
        return PopUp::Message("Download failed! Make sure you are online", report(RemoteContent::Status::failed));
    }
    PopUp::Message("Download failed! Please restart the game", [] { Application::Quit(); });
}

void RemoteContentManager::UpdateCatalog() {
    MyLog::Log("checking catalog");
    instance->StartRoutine(instance->CheckCatalog());
}

Routine RemoteContentManager::CheckCatalog() {
    const Http::Transfer check = Http::Get(this, AppSettings::Current().contentUrl + "/catalog.json");
    co_await Wait::Until([check] { return check->isDone; });
    if (!check->response.Succeeded()) {
        MyLog::LogError("Can't connect to catalog");
        co_return;
    }
    bool offersMore = false;
    try {
        for (const RemoteContent::Bundle& bundle : RemoteContent::ParseCatalog(check->response.body)) {
            // One bundle that is not installed is enough to set this, and later installed ones do
            // not clear it.
            offersMore |= !RemoteContent::IsInstalled(bundle);
        }
    } catch (const JsonError& error) {
        MyLog::LogError(fmt::format("Can't connect to catalog: {}", error.what()));
        co_return;
    }
    MyLog::Log(offersMore ? "Catalog Updated!" : "Catalog No Update!");
}
