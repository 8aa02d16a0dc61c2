#pragma once

#include "platform/scene/Component.h"

/// A tracer that stretches along a shot from its start to where it struck.
class BulletBlitz final : public Component {
public:
    static void Describe(Type<BulletBlitz>&) {}

    /// Lies between the two points, `thickness` times as thick as its picture.
    void Stretch(Vec3 from, Vec3 to, float thickness);
};
