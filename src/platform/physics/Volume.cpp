/*
 * Turns a collider into a Bullet shape with a pose and bounds, and finds where a moving shape
 * first touches it. Refresh must run before the shape, pose or bounds are read. It raises the
 * revision when shape or layer changes, which makes the Solid that holds the volume rebuild its
 * body at the next load.
 */
#include "platform/physics/Volume.h"

#include <array>
#include <bit>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Solid.h"

namespace {

constexpr float touchingDistance = 1e-3f;
constexpr int mostAdvances = 32;
/// How many shapes are remembered before those that nothing uses any more are forgotten.
constexpr size_t rememberedShapes = 256;

std::shared_ptr<btConvexShape> Make(const Collider::Shape& shape) {
    // The radius decides first: none means a box, and a radius without half height means a sphere.
    if (shape.radius <= 0) return std::make_shared<btBoxShape>(ToBullet(shape.halfSize));
    if (shape.halfSize.y <= 0) return std::make_shared<btSphereShape>(shape.radius);
    // Bullet's capsule height leaves out the round ends: radius 0.5 and half height 1 give a
    // height of 2 and 3 from tip to tip.
    return std::make_shared<btCapsuleShape>(shape.radius, 2 * shape.halfSize.y);
}

/// Colliders of the very same size share one Bullet shape, which nothing changes once it is made, so that a crowd
/// of one kind reads its shape from one place.
std::shared_ptr<btConvexShape> Build(const Collider::Shape& shape) {
    using Key = std::array<uint32_t, 4>;
    // Weak pointers, so that the map does not keep a shape alive once its last user is gone.
    static std::map<Key, std::weak_ptr<btConvexShape>> made;
    // Bits rather than floats give the map a strict order for any value, even NaN.
    const Key key{std::bit_cast<uint32_t>(shape.halfSize.x), std::bit_cast<uint32_t>(shape.halfSize.y),
                  std::bit_cast<uint32_t>(shape.halfSize.z), std::bit_cast<uint32_t>(shape.radius)};
    if (const auto found = made.find(key); found != made.end()) {
        if (auto shared = found->second.lock()) return shared;
    }
    // Shapes still in use stay, so the map can grow beyond this size.
    if (made.size() >= rememberedShapes) std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    auto shared = Make(shape);
    made[key] = shared;
    return shared;
}

}  // namespace

Volume::Volume(Collider& collider) : collider(collider) {}

Volume::~Volume() = default;

void Volume::Refresh() {
    const SceneObject& object = collider.Self();
    // An object that has only moved keeps its axes and skips working out scale and rotation again.
    if (const glm::mat3 now(object.WorldMatrix()); now != axes) {
        axes = now;
        scale = glm::abs(object.WorldScale());
        const Quat rotation = object.Rotation();
        pose.setRotation({rotation.x, rotation.y, rotation.z, rotation.w});
    }
    pose.setOrigin(ToBullet(object.ToWorld(collider.center)));

    const Collider::Shape wanted = collider.ShapeAt(scale);
    // Turning an object blurs the last digits of its scale.
    const float change =
        glm::distance(wanted.halfSize, builtShape.halfSize) + std::abs(wanted.radius - builtShape.radius);
    // Compared with the shape last built, not the last one seen, so slow growth adds up until it
    // passes the tolerance.
    if (!shape || change > touchingDistance) {
        builtShape = wanted;
        shape = Build(wanted);
        ++revision;
    }
    // The broadphase asks whether two objects may meet when it makes their pair, so a new layer
    // takes effect by building the body anew.
    if (std::exchange(layer, object.GetLayer()) != layer) ++revision;

    btVector3 min, max;
    shape->getAabb(pose, min, max);
    bounds = {FromBullet(min), FromBullet(max)};
}

bool Volume::Detects() const {
    return !collider.body || collider.body->DetectsCollisions();
}

bool Volume::Meets(const Volume& other) const {
    // Two colliders without a body are not of one body, though both hold null.
    const bool oneBody = collider.body && collider.body == other.collider.body;
    return layer.CollidesWith().Contains(other.layer) && !oneBody && !collider.Ignores(other.collider);
}

// Conservative advancement: the mover can always go as far as the plane between the two closest points.
std::optional<float> Volume::FirstTouch(const btConvexShape& mover, btTransform from, Vec3 motion) const {
    const btVector3 origin = from.getOrigin();
    float share = 0;
    for (int advance = 0; advance < mostAdvances && share <= 1; ++advance) {
        from.setOrigin(origin + ToBullet(motion * share));
        btVoronoiSimplexSolver simplex;
        // Lets shapes that already overlap yield a negative distance, which counts as a touch at
        // once.
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = from;
        input.m_transformB = pose;
        btPointCollector closest;
        btGjkPairDetector(&mover, shape.get(), &simplex, &penetration).getClosestPoints(input, closest, nullptr);
        if (!closest.m_hasResult || closest.m_distance < touchingDistance) return share;

        // The normal points from this volume to the mover, so approach is positive when the mover
        // comes nearer. Head on, with a motion of 10 and a gap of 4, the share grows by 0.4.
        const float approach = -glm::dot(motion, FromBullet(closest.m_normalOnBInWorld));
        // Convex shapes that do not close in along this normal cannot meet later. A motion of zero
        // ends here too, unless it touched at the start.
        if (approach <= 0) break;
        share += closest.m_distance / approach;
    }
    // Reached when the touch lies beyond the motion, the mover does not approach, or the advances
    // run out.
    return std::nullopt;
}
