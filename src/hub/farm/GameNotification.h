#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"

/// The channels of the game's notifications; a channel's id is its name.
enum class GameNotificationChannel { Plant };

/// A notification that the game asks the device to show later.
struct GameNotification {
    std::optional<int> id;
    std::string title;
    std::string text;
    std::string group;
    /// On the device's local clock.
    DateTime fireTime;
    GameNotificationChannel channel = GameNotificationChannel::Plant;
    /// Zero for one that comes once.
    TimeSpan repeatInterval;
    std::string smallIcon = "icon_0";
};
