#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"

enum class Axis { x, y, z };
enum class Space { world, local };

/// How something trembles.
struct Shake {
    float duration = 1;
    /// The farthest it strays along each axis.
    Vec3 strength{1, 1, 0};
    /// Jolts a second.
    int vibrato = 10;
    /// In degrees: how far a jolt may turn from going straight back the way the last one came.
    float randomness = 90;
    /// Keeps to whole units.
    bool snapping = false;
    bool fadeOut = true;
};

/// The everyday tweens of an object's pose; the object is their target.
namespace Tweens {

Tween Move(SceneObject& object, Vec3 to, float duration, Space space = Space::world);
/// Leaves the other two axes to whatever else moves them.
Tween Move(SceneObject& object, Axis axis, float to, float duration, Space space = Space::world);
/// Turns each angle the short way.
Tween Rotate(SceneObject& object, Vec3 degrees, float duration, Space space = Space::local);
/// Turns by these angles, however large, from the local rotation that the object has.
Tween Spin(SceneObject& object, Vec3 degrees, float duration);
Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, Axis axis, float to, float duration);

/// Shakes any vector around the value it has, and leaves it there.
Tween ShakeValue(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, const Shake& shake);
Tween ShakePosition(SceneObject& object, const Shake& shake);
Tween ShakeRotation(SceneObject& object, const Shake& shake);
Tween ShakeScale(SceneObject& object, const Shake& shake);

/// Kicks any vector by `punch` and lets it spring back; `elasticity` is how far, from 0 to 1, it swings past its rest.
Tween PunchValue(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                 float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace Tweens
