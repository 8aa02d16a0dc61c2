/*
 * Passes the game's notifications on to the device's service, making sure that their channel is
 * registered before one is scheduled.
 */
#include "hub/farm/GameNotificationManager.h"

#include "platform/core/EnumNames.h"
#include "platform/services/Notifications.h"

void GameNotificationManager::Describe(Type<GameNotificationManager>&) {}
REGISTER_TYPE(GameNotificationManager);

void GameNotificationManager::RegisterChannels() {
    // The id must equal the enumerator's name, because SendNotification derives the channel from
    // EnumName. A further channel needs its own registration here.
    Notifications::Current().RegisterChannel(
        {.id = "Plant", .name = "Plant", .description = "Notification for plants harvest time"});
}

// Registers first on each call, so that this static method does not depend on a component having
// been created before.
std::optional<int> GameNotificationManager::SendNotification(const GameNotification& notification) {
    RegisterChannels();
    return Notifications::Current().Schedule({.id = notification.id,
                                              .title = notification.title,
                                              .text = notification.text,
                                              .group = notification.group,
                                              .fireTime = notification.fireTime,
                                              .channel = std::string(EnumName(notification.channel)),
                                              .repeatInterval = notification.repeatInterval,
                                              .smallIcon = notification.smallIcon});
}

void GameNotificationManager::CancelNotification(int id) {
    Notifications::Current().Cancel(id);
}
