#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A menu door to a sign-in calendar, marked while a day can be claimed; the door of the running event's calendar
/// stands only while such an event runs.
class SignInDoor final : public Component {
public:
    static void Describe(Type<SignInDoor>& type);

private:
    void OnCreate() override;
    void Refresh();

    /// As on the calendar: "" for the month's, "event" for the running event's.
    std::string eventID;
    Ref<SceneObject> badge;
};
