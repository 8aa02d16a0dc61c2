#pragma once

#include <map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"
#include "platform/services/Notifications.h"

/// Stands in for the device's notifications: what falls due while the game runs is logged and announced, and nothing
/// is shown outside the game.
class StandInNotifications : public Notifications {
public:
    ~StandInNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<int> Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    const std::map<std::string, NotificationChannel>& Channels() const { return channels; }
    /// The notifications that are waiting for their time, by id.
    std::vector<LocalNotification> Scheduled() const;

    /// Carries each notification as it falls due.
    Event<const LocalNotification&> onShown;

private:
    struct Entry {
        LocalNotification notification;
        RoutineHandle wait;
        /// Tells this scheduling from a later one under the same id.
        int serial = 0;
    };

    Routine AwaitFireTime(int id, int serial);
    /// Null when the id is no longer scheduled as it was then.
    Entry* Find(int id, int serial);

    std::map<std::string, NotificationChannel> channels;
    std::map<int, Entry> scheduled;
    int lastId = 0;
    int lastSerial = 0;
};
