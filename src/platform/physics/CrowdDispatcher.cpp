#include "platform/physics/CrowdDispatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Solid.h"

namespace {

/// How upright a capsule's axis must be.
constexpr btScalar uprightAxis = 0.9999f;
/// The share of an overlap taken back in one step, and the fastest that this moves them.
constexpr btScalar overlapShare = 0.5f;
constexpr btScalar fastestPush = 4;
/// Room in a grid cell beyond the widest pair of members, for members that the pass itself moves.
constexpr btScalar cellSlack = 0.25f;
/// A cell's key is its column times this plus its row in depth, so that the rows of a column follow one another.
constexpr int64_t columnSpan = int64_t(1) << 32;
constexpr int64_t firstRow = int64_t(1) << 31;

bool IsUpright(const btCollisionObject& object, const btCapsuleShape& capsule) {
    const btVector3 axis = object.getWorldTransform().getBasis().getColumn(capsule.getUpAxis());
    return std::abs(axis.y()) >= uprightAxis;
}

}  // namespace

bool CrowdDispatcher::Admits(const btRigidBody& body) {
    const btCollisionShape* shape = body.getCollisionShape();
    return body.getInvMass() > 0 && body.getUserPointer() && shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
           IsUpright(body, *static_cast<const btCapsuleShape*>(shape));
}

void CrowdDispatcher::Gather(btDiscreteDynamicsWorld& world) {
    members.clear();
    btScalar widest = 0;
    const btAlignedObjectArray<btRigidBody*>& bodies = world.getNonStaticRigidBodies();
    for (int index = 0; index < bodies.size(); ++index) {
        btRigidBody& body = *bodies[index];
        btBroadphaseProxy* proxy = body.getBroadphaseHandle();
        if (!proxy) continue;
        const bool admitted = Admits(body);
        if (admitted != ((proxy->m_collisionFilterGroup & memberGroup) != 0)) {
            proxy->m_collisionFilterGroup ^= memberGroup;
            // Its pairs are dropped and found anew under its new group.
            world.refreshBroadphaseProxy(&body);
        }
        if (!admitted) continue;
        const auto* capsule = static_cast<const btCapsuleShape*>(body.getCollisionShape());
        const Volume& lead = *Solid::LeadOf(&body);
        members.push_back({.radius = capsule->getRadius(),
                           .halfHeight = capsule->getHalfHeight(),
                           .body = &body,
                           .lead = &lead,
                           .layer = LayerMask::Of(lead.layer).bits,
                           .meets = lead.layer.CollidesWith().bits,
                           .ignoresSome = lead.IgnoresSome()});
        widest = std::max(widest, capsule->getRadius());
    }
    cellSize = 2 * widest + cellSlack;
}

void CrowdDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                btDispatcher* dispatcher) {
    FillGrid();
    // Each pair once: within a column by the one sorted first, across columns by the one on the left.
    for (size_t first = 0; first < members.size();) {
        const int64_t cell = members[first].cell;
        const size_t end = FirstIn(cell + 1);
        const size_t columnEnd = FirstIn(cell + 2);
        const size_t besideFirst = FirstIn(cell + columnSpan - 1);
        const size_t besideEnd = FirstIn(cell + columnSpan + 2);
        for (size_t index = first; index < end; ++index) {
            MeetAll(members[index], index + 1, columnEnd, info.m_timeStep);
            MeetAll(members[index], besideFirst, besideEnd, info.m_timeStep);
        }
        first = end;
    }
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

void CrowdDispatcher::MeetAll(Member& one, size_t first, size_t end, btScalar step) {
    for (size_t index = first; index < end; ++index) {
        Member& other = members[index];
        const btScalar across = one.at.x() - other.at.x();
        const btScalar deep = one.at.z() - other.at.z();
        const btScalar touching = one.radius + other.radius;
        // Most are out of reach across the ground alone, which standing at other heights only widens.
        if (across * across + deep * deep < touching * touching && Meet(one, other)) Separate(one, other, step);
    }
}

// Two members are two bodies, and a collider that ignores none is ignored by none.
bool CrowdDispatcher::Meet(const Member& one, const Member& other) {
    if ((one.meets & other.layer) == 0) return false;
    return !(one.ignoresSome && other.ignoresSome) || one.lead->Meets(*other.lead);
}

void CrowdDispatcher::FillGrid() {
    for (Member& member : members) {
        member.at = member.body->getWorldTransform().getOrigin();
        const auto column = static_cast<int64_t>(std::floor(member.at.x() / cellSize));
        const auto row = static_cast<int64_t>(std::floor(member.at.z() / cellSize));
        member.cell = column * columnSpan + firstRow + row;
    }
    // Stable, so that the pairs meet in the same order on every run.
    std::ranges::stable_sort(members, {}, &Member::cell);
}

size_t CrowdDispatcher::FirstIn(int64_t cell) const {
    return static_cast<size_t>(std::ranges::lower_bound(members, cell, {}, &Member::cell) - members.begin());
}

void CrowdDispatcher::Separate(Member& one, Member& other, btScalar step) {
    const btVector3 apart = one.at - other.at;
    // The gap between the two upright segments, across and up.
    const btScalar reach = one.halfHeight + other.halfHeight;
    const btScalar rise = std::max(btScalar(0), std::abs(apart.y()) - reach) * (apart.y() < 0 ? -1 : 1);
    const btVector3 gap(apart.x(), rise, apart.z());
    const btScalar touching = one.radius + other.radius;
    if (gap.length2() >= touching * touching) return;
    const btScalar distance = gap.length();
    const btScalar overlap = touching - distance;
    const btVector3 normal = distance > SIMD_EPSILON ? gap / distance : btVector3(1, 0, 0);

    // They stop closing in, and half of what they overlap is taken back by moving them, not by a speed that stays.
    btRigidBody& first = *one.body;
    btRigidBody& second = *other.body;
    const btScalar total = first.getInvMass() + second.getInvMass();
    const btScalar closing = (first.getLinearVelocity() - second.getLinearVelocity()).dot(normal);
    if (closing < 0) {
        const btVector3 impulse = normal * (-closing / total);
        first.setLinearVelocity(first.getLinearVelocity() + impulse * first.getInvMass() * first.getLinearFactor());
        second.setLinearVelocity(second.getLinearVelocity() - impulse * second.getInvMass() * second.getLinearFactor());
    }
    const btVector3 shift = normal * (std::min(overlap * overlapShare, fastestPush * step) / total);
    const btVector3 firstShift = shift * first.getInvMass() * first.getLinearFactor();
    const btVector3 secondShift = -shift * second.getInvMass() * second.getLinearFactor();
    first.translate(firstShift);
    second.translate(secondShift);
    one.at += firstShift;
    other.at += secondShift;
}
