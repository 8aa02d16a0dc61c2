#pragma once

#include <optional>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"

class Solid;

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Bounds Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A collider as Bullet sees it: its shape where its object stands.
struct Volume {
    explicit Volume(Collider& collider);
    ~Volume();

    /// Catches up with the collider and its object.
    void Refresh();
    /// The friction and the bounce.
    std::pair<float, float> Surface() const { return {collider.friction, collider.bounce}; }
    /// False while its body detects no collisions.
    bool Detects() const;
    /// Whether the layers and the ignored pairs let the two meet.
    bool Meets(const Volume& other) const;
    /// Whether the collider ignores any other; one that ignores none meets all that its layer meets.
    bool IgnoresSome() const { return !collider.ignored.empty(); }
    /// The collider's body, without holding on to it.
    const Rigidbody* Body() const { return collider.body.Get(); }
    /// The share of `motion` after which another shape first touches this one; nothing when it never does.
    std::optional<float> FirstTouch(const btConvexShape& mover, btTransform from, Vec3 motion) const;

    Collider& collider;
    /// Rises with each enabling, which gives contacts an order that repeats from run to run.
    uint64_t serial = 0;
    /// Rises with each change that a solid must be rebuilt for.
    int revision = 0;
    Layer layer;
    std::shared_ptr<btConvexShape> shape;
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    /// Stands in the way of bodies while the collider is solid and no body's own; null while it is not.
    std::unique_ptr<Solid> obstacle;
    /// `Detects` as the last step began, which holds until its contacts are found.
    bool detects = false;

private:
    Collider::Shape builtShape;
    glm::mat3 axes{0};
    Vec3 scale{1};
};
