#pragma once

#include <optional>

#include "hub/farm/GameNotification.h"
#include "platform/scene/Component.h"

/// The game's door to the device's notifications. It registers the game's channels when it first becomes active.
class GameNotificationManager final : public Component {
public:
    static void Describe(Type<GameNotificationManager>& type);

    /// Gives the id under which it can be cancelled, or nothing when the device refused it.
    static std::optional<int> SendNotification(const GameNotification& notification);
    static void CancelNotification(int id);
    /// Registers the channels again, which changes nothing on a device that has them.
    static void RegisterChannels();

private:
    void OnCreate() override { RegisterChannels(); }
};
