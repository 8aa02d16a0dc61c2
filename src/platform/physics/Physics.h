#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

struct CastHit {
    Ref<Collider> collider;
    /// How far the ray or the sphere's centre went; 0 for a collider that it began in.
    float distance = 0;
    /// Where the ray or the sphere's centre was then.
    Vec3 point;
};

/// Questions about the colliders, triggers included, where their objects stand at this moment.
namespace Physics {

constexpr float gravity = -9.81f;

/// Every hit, the nearest first.
std::vector<CastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask layers);
std::vector<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers);
std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);

}  // namespace Physics
