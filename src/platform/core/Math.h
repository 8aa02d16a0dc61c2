#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world has x to the right, y up and z away from the viewer. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The rotation about z, then x, then y by the given angles.
Quat FromEuler(Vec3 degrees);
/// The angles, each in [0, 360), that `FromEuler` turns back into `rotation`.
Vec3 ToEuler(Quat rotation);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Steps a number or a vector towards `target` by at most `maxStep`.
template <class T>
T MoveTowards(T current, T target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

/// The direction of a vector, or zero for one too short to have any.
template <class T>
T Normalized(T vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : T(0);
}

/// Follows `target` like a critically damped spring that arrives in about `smoothTime`; a time of 0 jumps.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float delta) {
    if (smoothTime <= 0) {
        velocity = T(0);
        return target;
    }
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    const T offset = current - target;
    const T drift = (velocity + stiffness * offset) * delta;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}
