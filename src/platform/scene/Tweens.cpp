/*
 * Builds tweens for the position, angles and scale of an object. Property binds a getter and
 * setter to the object, and Move, Rotate, Spin and Scale hand such functions to Tween::To.
 * ShakeValue and PunchValue work out a list of offsets, which Wander plays as a single tween whose
 * value is a position in that list. The bound functions hold a plain pointer, so the object must
 * also be the tween's target: the tween ends with it and stops calling them.
 */
#include "platform/scene/Tweens.h"

#include "platform/core/Random.h"

namespace {

/// One vector of an object's pose.
struct Property {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;

    // Binds the address of the object and doesn't keep it alive, so a Property must not be called
    // after the object is gone.
    Property(SceneObject& object, Vec3 (SceneObject::*getter)() const, void (SceneObject::*setter)(Vec3))
        : get(std::bind_front(getter, &object)), set(std::bind_front(setter, &object)) {}
};

Property PositionOf(SceneObject& object, Space space) {
    if (space == Space::world) return {object, &SceneObject::Position, &SceneObject::SetPosition};
    return {object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
}

Property AnglesOf(SceneObject& object, Space space) {
    if (space == Space::world) return {object, &SceneObject::Angles, &SceneObject::SetAngles};
    return {object, &SceneObject::LocalAngles, &SceneObject::SetLocalAngles};
}

Property ScaleOf(SceneObject& object) {
    return {object, &SceneObject::LocalScale, &SceneObject::SetLocalScale};
}

// Reads the whole vector again at each step and replaces one component, so tweens on different
// axes of one object add up instead of undoing each other.
Tween AlongAxis(SceneObject& object, const Property& property, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    const auto set = [property, index](float value) {
        Vec3 vector = property.get();
        vector[index] = value;
        property.set(vector);
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): it loses the functor of a copied std::function.
    return Tween::To(object, [property, index] { return property.get()[index]; }, set, to, duration);
}

/// Moves a vector from its rest through evenly timed offsets and back.
Tween Wander(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> offsets,
             float duration) {
    // Rest is offset zero, put at both ends: two jolts a and b become 0, a, b, 0, and the position
    // runs from 0 to 3.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    // Shared, because `begin` fills it when the tween starts to move and `show` reads it
    // afterwards, each from its own std::function.
    const auto rest = std::make_shared<Vec3>();
    const auto begin = [get = std::move(get), rest] {
        *rest = get();
        return 0.0f;
    };
    const float last = static_cast<float>(offsets.size() - 1);
    const auto show = [set = std::move(set), offsets = std::move(offsets), rest, last](float position) {
        // The clamp keeps `index + 1` inside the list. Position 1.25 mixes offsets 1 and 2 by
        // 0.25; the final position 3 takes index 2 with a mix of 1, which is the closing zero.
        const float passed = std::clamp(std::floor(position), 0.0f, last - 1);
        const auto index = static_cast<size_t>(passed);
        set(*rest + glm::mix(offsets[index], offsets[index + 1], position - passed));
    };
    // The default ease would crowd the jolts together at the start.
    return Tween::To(std::move(target), begin, show, last, duration).SetEase(Ease::linear);
}

// At a vibrato of 10, one second gives 10 jolts, while 0.05 seconds gives 0 and is raised to 2.
int JoltCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

}  // namespace

Tween Tweens::Move(SceneObject& object, Vec3 to, float duration, Space space) {
    const Property position = PositionOf(object, space);
    return Tween::To(object, position.get, position.set, to, duration);
}

Tween Tweens::Move(SceneObject& object, Axis axis, float to, float duration, Space space) {
    return AlongAxis(object, PositionOf(object, space), axis, to, duration);
}

Tween Tweens::Rotate(SceneObject& object, Vec3 degrees, float duration, Space space) {
    const Property angles = AnglesOf(object, space);
    // Shifts the start instead of the end, so the tween still lands on the given degrees. From 350
    // to 10 the difference is 20, so it starts at 10 - 20 = -10, the same direction as 350. As the
    // tween's getter, it reads the angles when the movement begins.
    const auto nearestStart = [angles, degrees] {
        const Vec3 now = angles.get();
        return degrees - Vec3(DeltaAngle(now.x, degrees.x), DeltaAngle(now.y, degrees.y), DeltaAngle(now.z, degrees.z));
    };
    return Tween::To(object, nearestStart, angles.set, degrees, duration);
}

// No short way is sought here: from 30, a turn of 720 runs to 750.
Tween Tweens::Spin(SceneObject& object, Vec3 degrees, float duration) {
    const Property angles = AnglesOf(object, Space::local);
    return Tween::To(object, angles.get, angles.set, degrees, duration).SetRelative();
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
    const Property scale = ScaleOf(object);
    return Tween::To(object, scale.get, scale.set, to, duration);
}

Tween Tweens::Scale(SceneObject& object, Axis axis, float to, float duration) {
    return AlongAxis(object, ScaleOf(object), axis, to, duration);
}

Tween Tweens::ShakeValue(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                         const Shake& shake) {
    // A generator of its own, so that a shake takes no draws from the game's.
    static Random random;
    const int count = JoltCount(shake.vibrato, shake.duration);
    std::vector<Vec3> offsets;
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // With a randomness of 90, a jolt at 20 degrees is followed by one between 110 and 290.
        angle += 180 + random.Range(-shake.randomness, shake.randomness);
        // The angle turns in the xy plane, while z flips its sign from jolt to jolt, starting at
        // -1.
        const Vec3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), i % 2 ? 1 : -1);
        // With ten jolts and fading, the first has full strength and the last a tenth; Wander adds
        // the return to rest.
        const Vec3 offset = direction * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / count : 1);
        offsets.push_back(shake.snapping ? glm::round(offset) : offset);
    }
    return Wander(std::move(target), std::move(get), std::move(set), std::move(offsets), shake.duration);
}

// Works in local space, so a parent that moves meanwhile still carries the object along.
Tween Tweens::ShakePosition(SceneObject& object, const Shake& shake) {
    const Property position = PositionOf(object, Space::local);
    return ShakeValue(object, position.get, position.set, shake);
}

Tween Tweens::ShakeRotation(SceneObject& object, const Shake& shake) {
    const Property angles = AnglesOf(object, Space::local);
    return ShakeValue(object, angles.get, angles.set, shake);
}

Tween Tweens::ShakeScale(SceneObject& object, const Shake& shake) {
    const Property scale = ScaleOf(object);
    return ShakeValue(object, scale.get, scale.set, shake);
}

Tween Tweens::PunchValue(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                         float duration, int vibrato, float elasticity) {
    const int count = JoltCount(vibrato, duration);
    std::vector<Vec3> offsets;
    // Even jolts go with the punch and odd ones against it, all shrinking. Four jolts with an
    // elasticity of 0.5 give factors of 1, -0.375, 0.5 and -0.125; with 0, the odd ones stop at
    // rest.
    for (int i = 0; i < count; ++i)
        offsets.push_back(punch * (1 - static_cast<float>(i) / count) * (i % 2 ? -elasticity : 1));
    return Wander(std::move(target), std::move(get), std::move(set), std::move(offsets), duration);
}

Tween Tweens::PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Property position = PositionOf(object, Space::local);
    return PunchValue(object, position.get, position.set, punch, duration, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
Tween Tweens::PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Property scale = ScaleOf(object);
    return PunchValue(object, scale.get, scale.set, punch, duration, vibrato, elasticity);
}
