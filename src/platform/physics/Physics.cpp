/*
 * Answers each query by one sphere sweep over the simulation's volumes, without asking Bullet's
 * world. A ray is a sphere of radius 0, and an overlap test is a sweep of reach 0.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Simulation.h"

std::vector<CastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask layers) {
    const btSphereShape sphere(std::max(radius, 0.0f));
    const btTransform start(btQuaternion::getIdentity(), ToBullet(origin));
    const Vec3 motion = Normalized(direction) * std::max(reach, 0.0f);
    const Bounds swept = Bounds{origin - radius, origin + radius}.Swept(motion);

    std::vector<CastHit> hits;
    for (Volume* volume : Simulation::Instance().Volumes()) {
        if (!layers.Contains(volume->collider.Self().GetLayer()) || !volume->Detects()) continue;
        // The object may have moved since the last step, so bounds, pose and shape are brought up
        // to date before they are read.
        volume->Refresh();
        if (!volume->bounds.Overlaps(swept)) continue;
        if (const auto share = volume->FirstTouch(sphere, start, motion)) {
            // A share of 0.25 over a motion of length 8 gives a distance of 2.
            hits.push_back({volume->collider, *share * glm::length(motion), origin + *share * motion});
        }
    }
    // Stable, so hits at equal distance, such as several at 0, keep the order of the volumes.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<CastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
    return SphereCastAll(origin, 0, direction, reach, layers);
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
    const std::vector<CastHit> hits = RaycastAll(origin, direction, reach, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> colliders;
    for (const CastHit& hit : SphereCastAll(center, radius, Vec3(0), 0, layers)) colliders.push_back(hit.collider);
    return colliders;
}
