#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

/// The server's clock, in the game's zone of UTC+7. It syncs at every scene load and on demand, and runs on real time
/// in between, so that setting the device's date changes nothing. Periods change only at a sync or a load of the save.
class OnlineTime final : public Component {
public:
    /// What the clock needs of the rest of the game. The data hub sets it when it is created.
    struct Links {
        /// The save record's `onlineTime`; null while there is no record.
        std::function<DateTime*()> savedTime;
        /// A tester's clock follows the device's.
        std::function<bool()> isTester;
        /// Puts a name on the list of pending operations, or takes it off once.
        std::function<void(const std::string& name, bool pending)> setPending;
        std::function<void(const std::string& text)> showMessage;
    };

    static inline Links links;
    static inline Ref<OnlineTime> instance;

    /// After every check for changes that had a synced time.
    static inline Event<> OnUpdateTime;
    static inline Event<> OnDayChange;
    /// Weeks begin on Monday.
    static inline Event<> OnWeekChange;
    static inline Event<> OnMonthChange;

    static void OnRun();

    // After a sync these three all give the time now. Before the first one of a run:

    /// The largest date, which closes every dated feature.
    static DateTime Time();
    /// The device's time.
    static DateTime LocalTime();
    /// The save's last server time.
    static DateTime SoftTime();

    /// The later of the save's last server time and `LocalTime`; the largest date when the save has none.
    static DateTime MaxTime();
    /// The time of the last sync, not advanced; the smallest date before the first.
    static DateTime SyncedTime() { return syncedTime; }
    /// The save's last server time; the smallest date without one.
    static DateTime SavedTime();
    /// The device's clock in the game's zone, synced or not.
    static DateTime DeviceTime();

    /// Starts a sync, unless one is under way.
    static void RefreshTime(int timeOut);
    /// Syncs and tells `callback`, if `owner` still lives, whether it worked; that comes before the change events.
    /// With `loading` the player sees the loading overlay, and a message on failure.
    static void GetTimeForce(Ref<Object> owner, std::function<void(bool success)> callback, bool loading, int timeOut);
    /// The UTC time in a "date" header.
    static std::optional<DateTime> GetNetTime(std::string_view header) { return DateTime::ParseHttpDate(header); }
    /// Raises the events of the periods that changed since the save's last server time, and stores the new one there.
    static void CheckTimeChange();

private:
    void OnCreate() override;

    static Routine GetTime(int timeOut);
    static void Adopt(DateTime serverUtc);
    static void Finish(bool success);
    static bool IsSynced() { return syncedTime != DateTime::Min(); }

    static inline DateTime syncedTime;
    /// Real seconds since the launch, at the last sync.
    static inline double syncTime = 0;
    static inline std::vector<std::function<void(bool)>> callbacks;
    static inline bool isGettingTime = false;
};
