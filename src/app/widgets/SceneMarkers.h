#pragma once

#include "platform/scene/Component.h"

/// Marks an object that hears of the server clock's changes.
class TimeSubscriber final : public Component {
public:
    static void Describe(Type<TimeSubscriber>&) {}
};

/// Marks a sprite that stands in a layout only while it is edited; it switches itself off in play.
class SpriteForUI final : public Component {
public:
    static void Describe(Type<SpriteForUI>&) {}

private:
    void OnCreate() override { SetEnabled(false); }
};
