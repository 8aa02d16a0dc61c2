/*
 * Runs one waiting routine for each scheduled notification and raises `onShown` when its time
 * comes. `scheduled` is shared between the public calls and the routines, so a routine holds no
 * entry across a wait but looks it up again by id and serial. A channel must be registered before
 * a notification can be scheduled on it.
 */
#include "platform/services/standins/StandInNotifications.h"

#include "platform/core/Log.h"

std::unique_ptr<Notifications> Notifications::MakeDefault() {
    return std::make_unique<StandInNotifications>();
}

StandInNotifications::~StandInNotifications() {
    // The routines use this object and must not run on after it.
    for (const auto& [id, entry] : scheduled) entry.wait.Stop();
}

void StandInNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels.insert_or_assign(channel.id, channel);
}

std::optional<int> StandInNotifications::Schedule(const LocalNotification& notification) {
    if (!channels.contains(notification.channel)) {
        Log::Warning("No notification channel \"{}\" is registered", notification.channel);
        return std::nullopt;
    }
    // With `lastId` at 3, a notification without an id gets 4. One that brings id 10 moves
    // `lastId` to 10, so the next automatic id is 11 and does not collide.
    const int id = notification.id.value_or(lastId + 1);
    lastId = std::max(lastId, id);
    // Scheduling under an id in use replaces the earlier notification.
    Cancel(id);
    Entry& entry = scheduled[id];
    entry.notification = notification;
    entry.notification.id = id;
    entry.serial = ++lastSerial;
    Log::Info("Notification stand-in: \"{}\" at {}", notification.title, notification.fireTime);
    // The entry is complete before the routine starts, because the routine finds its fire time
    // there.
    entry.wait = Routines::Start(AwaitFireTime(id, entry.serial));
    return id;
}

void StandInNotifications::Cancel(int id) {
    if (const auto found = scheduled.find(id); found != scheduled.end()) {
        found->second.wait.Stop();
        scheduled.erase(found);
    }
}

std::vector<LocalNotification> StandInNotifications::Scheduled() const {
    std::vector<LocalNotification> all;
    for (const auto& [id, entry] : scheduled) all.push_back(entry.notification);
    return all;
}

StandInNotifications::Entry* StandInNotifications::Find(int id, int serial) {
    const auto found = scheduled.find(id);
    return found != scheduled.end() && found->second.serial == serial ? &found->second : nullptr;
}

Routine StandInNotifications::AwaitFireTime(int id, int serial) {
    for (;;) {
        // A missing entry ends the wait too, so that the routine of a replaced notification
        // finishes instead of waiting for the old time.
        co_await Wait::Until([this, id, serial] {
            const Entry* entry = Find(id, serial);
            return !entry || DateTime::Now() >= entry->notification.fireTime;
        });
        if (!Find(id, serial)) co_return;
        // A copy, because a listener of `onShown` may cancel or reschedule this id and so destroy
        // the entry.
        const LocalNotification shown = Find(id, serial)->notification;
        Log::Info("Notification stand-in shows \"{}\": {}", shown.title, shown.text);
        onShown.Raise(shown);
        Entry* entry = Find(id, serial);
        if (!entry) co_return;
        // An interval of zero or less means once; it would also keep the loop below from ever
        // passing the present. With a fire time of 10:00, an interval of one hour and the clock at
        // 12:30, that loop moves on to 13:00.
        if (shown.repeatInterval <= TimeSpan()) {
            scheduled.erase(id);
            co_return;
        }
        // A device that was off for a while shows a repeating notification once, not once for each time it missed.
        while (entry->notification.fireTime <= DateTime::Now()) entry->notification.fireTime += shown.repeatInterval;
    }
}
