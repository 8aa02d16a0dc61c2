#pragma once

#include "platform/scene/Component.h"

/// The mover of every fighter. Stats change its speed through `speedMultiplier`; skills read how long it has stood.
class Movement final : public Component {
public:
    static void Describe(Type<Movement>& type);

    /// Game seconds since a call last left the body moving.
    float NotMovingDuration() const { return Time::Now() - lastMove; }

    /// Units a second.
    float speed = 3;
    /// Stats add to it and take it away again.
    float speedMultiplier = 1;
    /// Game time of the last call that left the body moving.
    float lastMove = 0;
    /// The velocity at that time.
    Vec3 lastDir{};
};
