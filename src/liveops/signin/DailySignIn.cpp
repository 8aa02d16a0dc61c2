/*
 * Shows a sign-in calendar, pays its days and tells the menu's doors whether one can be claimed.
 * Claims rest on the synced server clock and on two pairs of count and last date in the save, one
 * for the month and one for the event whose id is stored with it. Check loads the row and redraws
 * the days, so it has to run before Claim, which reads the loaded row. CanClaim and RunningEvent
 * are static and need no calendar.
 */
#include "liveops/signin/DailySignIn.h"

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/remote/TextureCache.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "liveops/events/GameEventData.h"
#include "liveops/signin/DailySignInData.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"

namespace {
constexpr const char* runningEvent = "event";
constexpr int syncTimeOut = 7;

bool IsSynced() {
    return OnlineTime::SyncedTime() != DateTime::Min();
}
}  // namespace

void DailySignIn::Describe(Type<DailySignIn>& type) {
    type.Field("eventID", &DailySignIn::eventID);
    type.Field("eventButton", &DailySignIn::eventButton);
    type.Field("listReward", &DailySignIn::listReward);
    type.Field("indexTextPref", &DailySignIn::indexTextPref);
    type.Field("checkMark", &DailySignIn::checkMark);
    type.Field("claimButton", &DailySignIn::claimButton);
    type.Field("bannerImage", &DailySignIn::bannerImage);
    type.Field("titleText", &DailySignIn::titleText);
    type.Field("eventCalendar", &DailySignIn::eventCalendar);
    type.Field("eventDoor", &DailySignIn::eventDoor);
    type.Action("Claim", &DailySignIn::Claim);
    type.Action("OpenEventCalendar", &DailySignIn::OpenEventCalendar);
}
REGISTER_TYPE(DailySignIn);

// Created with the menu, a calendar with a day to claim shows itself; one with nothing to claim waits for its door.
// Without server time nothing can be claimed: it waits as well, and its door checks and asks for the sync.
void DailySignIn::OnCreate() {
    created = true;
    // The event's calendar, shown above this one, may be claimed while this one stands open beneath it.
    OnClaim.Subscribe(this, [this] { RefreshEventDoor(); });
    // FindRunningEvent swaps the marker "event" for the event's row id, which Check looks up and
    // SignInCount compares with the saved one, so it comes before Check.
    if (eventID == runningEvent && !FindRunningEvent()) return Self().SetActive(false);
    Self().Children().at(0)->SetActive(true);
    indexTextPref->Self().Parent()->SetActive(false);
    const bool claimable = IsSynced() && Check();
    Self().SetActive(claimable);
    if (claimButton) {
        claimButton->onClick.Subscribe(this, [this] { Claim(); });
    } else if (claimable) {
        // Without a button the opening itself claims. Claim redraws only for calendars with a
        // button, so Check runs again to show the new mark.
        Claim();
        Check();
    }
}

// Of two open events with a calendar, the earlier row wins. Null also stands for no server time.
std::shared_ptr<GameEventData> DailySignIn::RunningEvent() {
    if (!IsSynced()) return nullptr;
    for (const auto& event : SHVAsset::Main().GetSheet<GameEventData>()) {
        if (!event->dailySignIn.empty() && event->GetExpireBase().Check()) return event;
    }
    return nullptr;
}

// Leaves the save untouched: a new month or another event only counts as a fresh start here, while
// Check and SignInCount do the stored reset. This lets a door ask about a calendar that was never
// opened.
bool DailySignIn::CanClaim(const std::string& calendar) {
    if (!IsSynced()) return false;
    const SaveDataSecure& save = *DataStorage::currentData;
    const DateTime server = OnlineTime::SyncedTime();
    std::string rowId = calendar;
    int count = save.eventSignInCount;
    DateTime last = save.eventLastSignIn;
    if (calendar.empty()) {
        rowId = "m" + std::to_string(server.Month());
        last = save.lastSignIn;
        // From January to February the month rises, 1 to 2. From December to January it falls, 12
        // to 1, and the comparison of years catches it.
        const bool newMonth = last.Month() < server.Month() || last.Year() < server.Year();
        count = newMonth ? 0 : save.signInCount;
    } else {
        if (calendar == runningEvent) {
            const auto event = RunningEvent();
            if (!event) return false;
            rowId = event->dailySignIn;
        }
        if (save.eventSignInId != rowId) {
            count = 0;
            last = DateTime::Min();
        }
    }
    const auto row = SHVAsset::Main().GetFromSheet<DailySignInData>(rowId);
    if (!row) return false;
    // A day that the row leaves empty, or lacks, could not be paid: it offers nothing.
    if (count >= std::ssize(row->values) || Text::Trim(row->values.ValueOr(std::to_string(count + 1))).empty())
        return false;
    // Day numbers are compared, not hours: a claim at 23:50 server time leaves the next one open
    // from midnight.
    return last.DayNumber() < server.DayNumber();
}

bool DailySignIn::FindRunningEvent() {
    if (const auto event = RunningEvent()) {
        eventID = event->dailySignIn;
        if (titleText) {
            titleText->SetText(event->name + " \n" + LanguageController::Translate("Login Event"));
            titleText->Self().SetActive(true);
        }
        if (bannerImage) {
            // The image can arrive after the calendar is gone, so the callback captures the
            // banner's reference instead of the calendar, and tests it before use.
            TextureCache::GetSprite(event->imageURL, [banner = bannerImage](std::shared_ptr<Sprite> sprite) {
                if (!banner || !sprite) return;
                banner->SetOwnedSprite(std::move(sprite));
                banner->Self().SetActive(true);
            });
        }
        if (eventButton) eventButton->SetActive(true);
        return true;
    }
    return false;
}

void DailySignIn::OpenEventCalendar() {
    if (eventCalendar) eventCalendar->GetComponent<Transition>()->StartTransition();
}

void DailySignIn::RefreshEventDoor() {
    if (!eventDoor || !eventCalendar) return;
    eventDoor->SetActive(RunningEvent() != nullptr);
    eventDoor->At("Event Login Alert").SetActive(CanClaim(runningEvent));
}

// Before OnCreate has run, only the door is refreshed. Without server time the window hides and
// asks for it; on success it activates itself again, now with a clock for Check.
void DailySignIn::OnEnable() {
    RefreshEventDoor();
    if (!created) return;
    if (claimButton) claimButton->Self().SetActive(Check());
    if (IsSynced()) return;
    Self().SetActive(false);
    OnlineTime::GetTimeForce(
        this,
        [this](bool) {
            if (IsSynced()) return Self().SetActive(true);
            PopUp::Message("Can't connect to server");
        },
        false, syncTimeOut);
}

// Returns a reference into the save, so callers change the stored count directly. For an event it
// first hands the saved pair over to this event, clearing date and count. Claim therefore calls it
// before writing the date, which a later handover would wipe.
int& DailySignIn::SignInCount() {
    SaveDataSecure& save = *DataStorage::currentData;
    if (IsMonthly()) return save.signInCount;
    if (save.eventSignInId != eventID) {
        save.eventSignInId = eventID;
        save.eventLastSignIn = DateTime::Min();
        save.eventSignInCount = 0;
    }
    return save.eventSignInCount;
}

DateTime& DailySignIn::LastSignIn() {
    SaveDataSecure& save = *DataStorage::currentData;
    return IsMonthly() ? save.lastSignIn : save.eventLastSignIn;
}

std::string DailySignIn::Cell(int day) const {
    if (!dailySignInData) return "";
    return std::string(Text::Trim(dailySignInData->values.ValueOr(std::to_string(day))));
}

bool DailySignIn::Check() {
    if (!IsSynced()) {
        MyLog::LogError("check daily sign in: not connected");
        return false;
    }
    const DateTime server = OnlineTime::SyncedTime();
    std::string rowId = eventID;
    if (IsMonthly()) {
        rowId = "m" + std::to_string(server.Month());
        const DateTime last = LastSignIn();
        // The last date stays as it is, so this repeats at each check until the month's first
        // claim; the count is 0 until then and nothing is lost.
        if (last.Month() < server.Month() || last.Year() < server.Year()) SignInCount() = 0;
    }
    dailySignInData = SHVAsset::Main().GetFromSheet<DailySignInData>(rowId);

    for (const Ref<SceneObject>& shown : listReward->Children()) {
        // Hidden children are kept, so a template that sits inactive in the list survives each
        // redraw.
        if (shown->IsActive()) shown->Destroy();
    }
    if (!dailySignInData) {
        MyLog::LogError("Daily Signin Data has no calendar " + rowId);
        return false;
    }
    const int length = static_cast<int>(dailySignInData->values.size());
    const int count = SignInCount();
    for (int day = 1; day <= length; ++day) {
        const std::string cell = Cell(day);
        if (cell.empty()) continue;
        Inventory::ShowItems(Inventory::ParseItemsReq(Text::SplitList(cell), true), *listReward, false, false, false);
        const Ref<SceneObject> slot = listReward->Children().back();
        const Ref<Label> number = Spawn(indexTextPref, slot);
        number->SetText(std::to_string(day));
        number->Self().SetActive(true);
        if (day <= count) Spawn(checkMark, slot)->SetActive(true);
    }
    return CanClaim(eventID);
}

// Pays, records date and count, redraws, saves and then raises OnClaim. Its listeners ask
// CanClaim, which reads the save data, so the raise has to follow the update.
void DailySignIn::Claim() {
    const DateTime server = OnlineTime::SyncedTime();
    // The day is tested again here, so a second press on the same server day pays nothing.
    if (!IsSynced() || LastSignIn().DayNumber() >= server.DayNumber()) return;
    if (Inventory::instance) Inventory::instance->ClearTemp();
    // With 6 days claimed this reads column "7". An empty text, which is also the answer when no
    // row is loaded, ends the claim before date and count change.
    const std::string cell = Cell(SignInCount() + 1);
    if (cell.empty()) return;
    PopUp::ShowGetItems(Inventory::ParseItemsReqList(Text::SplitList(cell)), "Daily Sign-in Reward", false, true, {},
                        ItemSource::Other, true);
    LastSignIn() = server;
    ++SignInCount();
    if (claimButton) {
        Check();
        Transition::Hide(claimButton->Self());
    }
    DataStorage::Save();
    OnClaim.Raise();
}
