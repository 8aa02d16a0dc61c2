#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/services/Replaceable.h"

/// A kind of notification that the player can silence apart from the others.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A message that the device shows at a set time, whether or not the game is running.
struct LocalNotification {
    /// Replaces the scheduled notification with the same id; without one, the service picks a new id.
    std::optional<int> id;
    std::string title;
    std::string text;
    /// Notifications of one group are shown together.
    std::string group;
    /// On the device's local clock.
    DateTime fireTime;
    /// The id of a registered channel.
    std::string channel;
    /// Zero for a notification that comes once.
    TimeSpan repeatInterval;
    std::string smallIcon = "icon_0";
};

/// The device's local notifications.
class Notifications : public Replaceable<Notifications> {
public:
    static std::unique_ptr<Notifications> MakeDefault();

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the id under which it can be cancelled, or nothing when its channel was never registered.
    virtual std::optional<int> Schedule(const LocalNotification& notification) = 0;
    /// An id that is not scheduled is passed over.
    virtual void Cancel(int id) = 0;
};
