/*
 * Settles two moving, upright capsules directly on their bodies, without contact points, and
 * leaves any other pair to a general algorithm. The maker builds that algorithm for each pair and
 * hands it to the CrowdPair that wraps it, which owns it from then on. When processed, the pair is
 * either settled by `Separate`, and the general algorithm's old contacts are emptied, or declined
 * before anything has changed, and the general algorithm runs.
 */
#include "platform/physics/CrowdPair.h"

#include <algorithm>
#include <cmath>

namespace {

/// How upright a capsule's axis must be.
constexpr btScalar uprightAxis = 0.9999f;
/// The share of an overlap taken back in one step, and the fastest that this moves them.
constexpr btScalar overlapShare = 0.5f;
// A speed, multiplied by the step where it is used: at 1/60 of a second, a pair moves apart by at
// most about 0.067.
constexpr btScalar fastestPush = 4;

// Null for what is no rigid body and for one without inverse mass, which no push could move. The
// const goes because `Separate` writes to the body.
btRigidBody* Moving(const btCollisionObjectWrapper& wrapper) {
    auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(wrapper.getCollisionObject()));
    return body && body->getInvMass() > 0 ? body : nullptr;
}

// The axis may lean by about 0.8 degrees. Its sign is dropped, since a capsule upside down is the
// same shape.
const btCapsuleShape* Upright(const btCollisionObjectWrapper& wrapper) {
    const btCollisionShape* shape = wrapper.getCollisionShape();
    if (shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return nullptr;
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    const btVector3 axis = wrapper.getWorldTransform().getBasis().getColumn(capsule->getUpAxis());
    return std::abs(axis.y()) >= uprightAxis ? capsule : nullptr;
}

}  // namespace

btCollisionAlgorithm* CrowdPair::Maker::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                 const btCollisionObjectWrapper* one,
                                                                 const btCollisionObjectWrapper* other) {
    // Made even for two upright capsules, since either may tip over while the pair lasts.
    btCollisionAlgorithm* fallback = general->CreateCollisionAlgorithm(info, one, other);
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CrowdPair));
    return new (memory) CrowdPair(info, fallback);
}

CrowdPair::CrowdPair(btCollisionAlgorithmConstructionInfo& info, btCollisionAlgorithm* general)
    : btCollisionAlgorithm(info), general(general) {}

CrowdPair::~CrowdPair() {
    // The memory came from the dispatcher, so the destructor is called by hand before the memory
    // is given back.
    general->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(general);
}

void CrowdPair::processCollision(const btCollisionObjectWrapper* one, const btCollisionObjectWrapper* other,
                                 const btDispatcherInfo& info, btManifoldResult* result) {
    if (Separate(*one, *other, info.m_timeStep)) {
        // What the general routine found before, when they stood otherwise, no longer holds.
        btManifoldArray manifolds;
        general->getAllContactManifolds(manifolds);
        // Emptied but not released, since the manifolds still belong to the general algorithm.
        for (int index = 0; index < manifolds.size(); ++index) manifolds[index]->clearManifold();
        return;
    }
    general->processCollision(one, other, info, result);
}

// True means that the pair is settled, also when the two are apart and nothing was done; false
// sends it to the general algorithm.
bool CrowdPair::Separate(const btCollisionObjectWrapper& one, const btCollisionObjectWrapper& other, btScalar step) {
    btRigidBody* first = Moving(one);
    btRigidBody* second = Moving(other);
    const btCapsuleShape* firstShape = Upright(one);
    const btCapsuleShape* secondShape = Upright(other);
    if (!first || !second || !firstShape || !secondShape) return false;

    const btVector3 apart = one.getWorldTransform().getOrigin() - other.getWorldTransform().getOrigin();
    // The gap between the two upright segments, across and up.
    const btScalar reach = firstShape->getHalfHeight() + secondShape->getHalfHeight();
    // Zero while the segments overlap in height, which makes the push level. With half heights of
    // 0.5 each, centres 1.3 apart in height give a rise of 0.3, and centres 0.8 apart give none.
    // The sign follows `apart`, so that the normal points from the second to the first.
    const btScalar rise = std::max(btScalar(0), std::abs(apart.y()) - reach) * (apart.y() < 0 ? -1 : 1);
    btVector3 gap(apart.x(), rise, apart.z());
    const btScalar distance = gap.length();
    const btScalar overlap = firstShape->getRadius() + secondShape->getRadius() - distance;
    if (overlap <= 0) return true;
    // Segments that cross give no direction, so the world's x axis stands in and nothing is
    // divided by zero.
    const btVector3 normal = distance > SIMD_EPSILON ? gap / distance : btVector3(1, 0, 0);

    // They stop closing in, and half of what they overlap is taken back by moving them, not by a speed that stays.
    const btScalar total = first->getInvMass() + second->getInvMass();
    const btScalar closing = (first->getLinearVelocity() - second->getLinearVelocity()).dot(normal);
    if (closing < 0) {
        // Shared by inverse mass: with 1 and 3 and a closing of -2 the impulse is 0.5, so the
        // first gains 0.5, the second loses 1.5, and they no longer close in.
        const btVector3 impulse = normal * (-closing / total);
        // The linear factor drops the part along a frozen axis, which the other body does not take
        // over.
        first->setLinearVelocity(first->getLinearVelocity() + impulse * first->getInvMass() * first->getLinearFactor());
        second->setLinearVelocity(second->getLinearVelocity() -
                                  impulse * second->getInvMass() * second->getLinearFactor());
    }
    // At a step of 1/60, an overlap of 0.1 is reduced by 0.05, while one of 0.4 meets the limit of
    // about 0.067 instead of 0.2.
    const btVector3 shift = normal * (std::min(overlap * overlapShare, fastestPush * step) / total);
    first->translate(shift * first->getInvMass() * first->getLinearFactor());
    second->translate(-shift * second->getInvMass() * second->getLinearFactor());
    return true;
}

btScalar CrowdPair::calculateTimeOfImpact(btCollisionObject* one, btCollisionObject* other,
                                          const btDispatcherInfo& info, btManifoldResult* result) {
    return general->calculateTimeOfImpact(one, other, info, result);
}

void CrowdPair::getAllContactManifolds(btManifoldArray& manifolds) {
    // The pair has no manifolds of its own; after a settled step these hold no points.
    general->getAllContactManifolds(manifolds);
}
