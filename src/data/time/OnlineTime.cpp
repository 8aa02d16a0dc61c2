/*
 * Takes the time from the "date" header of a web answer and advances it by the real seconds that
 * pass. A sync goes from `RefreshTime` through `GetTime` and `Adopt` to `Finish`, which answers
 * the queued callbacks and then compares the new time with the save's. The state is static, so
 * requests made during a sync share its outcome. `OnCreate` must have set `instance` before the
 * first refresh, since the routine runs on it.
 */
#include "data/time/OnlineTime.h"

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SheetData.h"
#include "platform/net/Http.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/StartupHook.h"
#include "platform/services/AppSettings.h"

REGISTER_TYPE(OnlineTime);
STARTUP_HOOK(OnlineTime, OnRun);

namespace {

constexpr int zoneHours = 7;
constexpr int sceneLoadTimeOut = 15;
constexpr int daysPerWeek = 7;
constexpr const char* pendingName = "getting time";

DateTime* SavedTimeSlot() {
    return OnlineTime::links.savedTime ? OnlineTime::links.savedTime() : nullptr;
}

/// Without the hub, or without an address in its tables, the stand-in service of the settings tells the time.
std::string TimeUrl() {
    SHVAsset& tables = SHVAsset::Main();
    // The record has no id field, so its row is found by position.
    const auto header = DataStorage::instance && tables.IsReady() ? tables.GetFromSheet<SheetData>("0") : nullptr;
    return header && !header->timeUrl.empty() ? header->timeUrl : AppSettings::Current().timeUrl;
}

/// Logs why an answer holds no time.
std::optional<DateTime> TimeIn(const HttpResponse& response, const std::string& url) {
    if (!response.Succeeded()) {
        const bool answered = response.result == HttpResponse::Result::httpError;
        Log::Error("{}{}{}", url, answered ? ": HTTP Error: " : " Error: ", response.error);
        return std::nullopt;
    }
    const auto time = OnlineTime::GetNetTime(response.Header("date").value_or(""));
    if (!time) Log::Error("{} Error: the answer has no readable date", url);
    return time;
}

void RaiseChanges(DateTime from, DateTime to) {
    const auto raise = [&](std::string_view period, const Event<>& event) {
        Log::Info("{} change. From date: {}\nTo date: {}", period, from, to);
        event.Raise();
    };
    if (from.DayNumber() < to.DayNumber()) raise("day", OnlineTime::OnDayChange);
    // Day 0 was a Monday, so whole division numbers the weeks: day 6 is in week 0 and day 7 in
    // week 1.
    if (from.DayNumber() / daysPerWeek < to.DayNumber() / daysPerWeek) raise("week", OnlineTime::OnWeekChange);
    // The year is compared too, because from December to January the month falls from 12 to 1.
    if (from.Month() < to.Month() || from.Year() < to.Year()) raise("month", OnlineTime::OnMonthChange);
}

}  // namespace

void OnlineTime::OnRun() {
    const Ref<SceneObject> object = SceneObject::Create("Online Time");
    object->MakePersistent();
    object->AddComponent<OnlineTime>();
}

void OnlineTime::OnCreate() {
    instance = this;
    Scenes::onLoaded.Subscribe(this, [] { RefreshTime(sceneLoadTimeOut); });
}

DateTime OnlineTime::Time() {
    // Synced at real second 100 and asked at 160, it gives the synced time plus 60 seconds.
    return IsSynced() ? syncedTime.AddSeconds(::Time::RealNow() - syncTime) : DateTime::Max();
}

DateTime OnlineTime::LocalTime() {
    return IsSynced() ? Time() : DeviceTime();
}

DateTime OnlineTime::SoftTime() {
    return IsSynced() ? Time() : SavedTime();
}

DateTime OnlineTime::MaxTime() {
    // The saved server time is a floor, so a device clock set back before the first sync cannot
    // bring back an earlier date.
    return SavedTime() == DateTime::Min() ? DateTime::Max() : std::max(SavedTime(), LocalTime());
}

DateTime OnlineTime::SavedTime() {
    const DateTime* saved = SavedTimeSlot();
    return saved ? *saved : DateTime::Min();
}

DateTime OnlineTime::DeviceTime() {
    return DateTime::UtcNow().AddHours(zoneHours);
}

void OnlineTime::RefreshTime(int timeOut) {
    // A call during a sync is dropped along with its timeout; callbacks already queued are
    // answered by the running sync.
    if (!isGettingTime) instance->StartRoutine(GetTime(timeOut));
}

void OnlineTime::GetTimeForce(Ref<Object> owner, std::function<void(bool)> callback, bool loading, int timeOut) {
    // The owner is tested when the answer comes, since it may be destroyed during the wait.
    callbacks.push_back([owner, callback](bool success) {
        if (!owner.WasDestroyed()) callback(success);
    });
    if (loading) {
        links.setPending(pendingName, true);
        // Queued after the caller's callback, so the pending name comes off once the caller has
        // been told.
        callbacks.push_back([](bool success) {
            links.setPending(pendingName, false);
            if (!success) links.showMessage("Can't connect to server");
        });
    }
    RefreshTime(timeOut);
}

Routine OnlineTime::GetTime(int timeOut) {
    Log::Info("getting time");
    const std::string url = TimeUrl();
    const Http::Transfer transfer = Http::Get(instance, url, {}, timeOut);
    isGettingTime = true;
    // Capturing by reference works because the routine's locals live on while it is suspended.
    co_await Wait::Until([&] { return transfer->isDone; });

    const std::optional<DateTime> serverUtc = TimeIn(transfer->response, url);
    if (serverUtc) co_await Wait::Until([] { return SavedTimeSlot() != nullptr; });
    // A failed request skips `Adopt`, so an earlier sync stays in force, but `Finish` still runs
    // to answer the callbacks.
    Finish(serverUtc && Log::Guard([&] { Adopt(*serverUtc); }));
}

void OnlineTime::Adopt(DateTime serverUtc) {
    syncedTime = links.isTester && links.isTester() ? DeviceTime() : serverUtc.AddHours(zoneHours);
    syncTime = ::Time::RealNow();
    Log::Info("get time return: {}", syncedTime);
}

void OnlineTime::Finish(bool success) {
    // Over before anybody hears of it: a callback that forces another sync gets a request of its own.
    isGettingTime = false;
    // The list is emptied before the loop, so a callback can queue another one without disturbing
    // the iteration or having it answered with this result.
    for (const auto& callback : std::exchange(callbacks, {})) Log::Guard([&] { callback(success); });
    CheckTimeChange();
}

void OnlineTime::CheckTimeChange() {
    if (!IsSynced() || !SavedTimeSlot()) return;
    // A save without a time raises no period events but still gets the new time below.
    if (const DateTime saved = SavedTime(); saved != DateTime::Min() && saved < syncedTime)
        RaiseChanges(saved, syncedTime);
    // Asked for again, since a listener may have replaced the record.
    if (DateTime* saved = SavedTimeSlot()) *saved = syncedTime;
    OnUpdateTime.Raise();
}
