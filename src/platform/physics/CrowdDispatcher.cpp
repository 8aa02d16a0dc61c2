#include "platform/physics/CrowdDispatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/physics/Solid.h"

namespace {

/// How upright a capsule's axis, or a block's, must be.
constexpr btScalar uprightAxis = 0.9999f;
/// The share of an overlap taken back in one step, and the fastest that this moves them.
constexpr btScalar overlapShare = 0.5f;
constexpr btScalar fastestPush = 4;
/// Room in a grid cell beyond the widest pair of members, for members that the pass itself moves.
constexpr btScalar cellSlack = 0.25f;
/// A cell's key is its column times this plus its row in depth, so that the rows of a column follow one another.
constexpr int64_t columnSpan = int64_t(1) << 32;
constexpr int64_t firstRow = int64_t(1) << 31;
/// How far apart a member and a block still touch, as Bullet's own contacts do.
constexpr btScalar touchingGap = 0.02f;

bool IsUpright(const btCollisionObject& object, int upAxis) {
    return std::abs(object.getWorldTransform().getBasis().getColumn(upAxis).y()) >= uprightAxis;
}

/// Outward from a box's faces in its own axes, in the order of the escapes in `Stand`.
constexpr std::array<std::array<btScalar, 3>, 6> faceNormals{
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

}  // namespace

bool CrowdDispatcher::Admits(const btRigidBody& body) {
    const btCollisionShape* shape = body.getCollisionShape();
    return body.getInvMass() > 0 && body.getUserPointer() && shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
           IsUpright(body, static_cast<const btCapsuleShape*>(shape)->getUpAxis());
}

bool CrowdDispatcher::IsBlock(const btRigidBody& body) {
    return body.isStaticObject() && body.getUserPointer() &&
           body.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE && IsUpright(body, 1);
}

void CrowdDispatcher::Mark(btDiscreteDynamicsWorld& world, btRigidBody& body, int group, bool marked) {
    btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    if (!proxy || ((proxy->m_collisionFilterGroup & group) != 0) == marked) return;
    proxy->m_collisionFilterGroup ^= group;
    world.refreshBroadphaseProxy(&body);
}

void CrowdDispatcher::Gather(btDiscreteDynamicsWorld& world, const std::vector<btRigidBody*>& obstacles) {
    members.clear();
    btScalar widest = 0;
    const btAlignedObjectArray<btRigidBody*>& bodies = world.getNonStaticRigidBodies();
    for (int index = 0; index < bodies.size(); ++index) {
        btRigidBody& body = *bodies[index];
        if (!body.getBroadphaseHandle()) continue;
        const bool admitted = Admits(body);
        Mark(world, body, memberGroup, admitted);
        if (!admitted) continue;
        const auto* capsule = static_cast<const btCapsuleShape*>(body.getCollisionShape());
        const Volume& lead = *Solid::LeadOf(&body);
        const auto [friction, bounce] = lead.Surface();
        members.push_back({.radius = capsule->getRadius(),
                           .halfHeight = capsule->getHalfHeight(),
                           .body = &body,
                           .lead = &lead,
                           .layer = LayerMask::Of(lead.layer).bits,
                           .meets = lead.layer.CollidesWith().bits,
                           .ignoresSome = lead.IgnoresSome(),
                           .friction = friction,
                           .bounce = bounce});
        widest = std::max(widest, capsule->getRadius());
    }
    cellSize = 2 * widest + cellSlack;

    blocks.clear();
    for (btRigidBody* body : obstacles) {
        if (!body->getBroadphaseHandle()) continue;
        const bool admitted = IsBlock(*body);
        Mark(world, *body, blockGroup, admitted);
        if (!admitted) continue;
        const Volume& lead = *Solid::LeadOf(body);
        const auto [friction, bounce] = lead.Surface();
        Block& block = blocks.emplace_back(
            Block{.pose = body->getWorldTransform(),
                  .halfSize = static_cast<const btBoxShape*>(body->getCollisionShape())->getHalfExtentsWithMargin(),
                  .lead = &lead,
                  .layer = LayerMask::Of(lead.layer).bits,
                  .asksItsCollider = lead.IgnoresSome() || lead.collider.Body(),
                  .friction = friction,
                  .bounce = bounce});
        body->getCollisionShape()->getAabb(block.pose, block.min, block.max);
    }
}

void CrowdDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                btDispatcher* dispatcher) {
    touches.clear();
    FillGrid();
    // Each pair once: within a column by the one sorted first, across columns by the one on the left.
    for (size_t first = 0; first < cells.size();) {
        const int64_t cell = cells[first];
        const size_t end = FirstIn(cell + 1);
        const size_t columnEnd = FirstIn(cell + 2);
        const size_t besideFirst = FirstIn(cell + columnSpan - 1);
        const size_t besideEnd = FirstIn(cell + columnSpan + 2);
        for (size_t index = first; index < end; ++index) {
            MeetAll(index, index + 1, columnEnd, info.m_timeStep);
            MeetAll(index, besideFirst, besideEnd, info.m_timeStep);
        }
        first = end;
    }
    TakeBackMovers();
    // Last, so that no member is left pushed into the ground or a wall.
    MeetBlocks(info.m_timeStep);
    StoreMembers();
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

void CrowdDispatcher::MeetAll(size_t one, size_t first, size_t end, btScalar step) {
    Spot& spot = spots[one];
    for (size_t index = first; index < end; ++index) {
        Spot& near = spots[index];
        const btScalar across = spot.x - near.x;
        const btScalar deep = spot.z - near.z;
        const btScalar touching = spot.radius + near.radius;
        // Most are out of reach across the ground alone, which standing at other heights only widens.
        if (across * across + deep * deep >= touching * touching) continue;
        Mover& first = movers[one];
        Mover& second = movers[index];
        if (!Meet(first, second)) continue;
        Separate(first, second, step);
        spot.x = first.x;
        spot.z = first.z;
        near.x = second.x;
        near.z = second.z;
    }
}

// Two members are two bodies, and a collider that ignores none is ignored by none.
bool CrowdDispatcher::Meet(const Mover& one, const Mover& other) const {
    if ((one.meets & other.layer) == 0) return false;
    return !(one.ignoresSome && other.ignoresSome) || members[one.member].lead->Meets(*members[other.member].lead);
}

bool CrowdDispatcher::Meet(const Member& one, const Block& block) {
    if ((one.meets & block.layer) == 0) return false;
    return !block.asksItsCollider || one.lead->Meets(*block.lead);
}

void CrowdDispatcher::FillGrid() {
    for (Member& member : members) {
        const btRigidBody& body = *member.body;
        member.at = body.getWorldTransform().getOrigin();
        member.velocity = body.getLinearVelocity();
        member.linearFactor = body.getLinearFactor();
        member.force = body.getTotalForce();
        member.inverseMass = body.getInvMass();
        const auto column = static_cast<int64_t>(std::floor(member.at.x() / cellSize));
        const auto row = static_cast<int64_t>(std::floor(member.at.z() / cellSize));
        member.cell = column * columnSpan + firstRow + row;
    }
    SortByCell();
    spots.clear();
    cells.clear();
    movers.clear();
    for (const uint32_t index : order) {
        const Member& member = members[index];
        spots.push_back({member.at.x(), member.at.z(), member.radius});
        cells.push_back(member.cell);
        // A member moves freely along an axis or not at all, so that its share of a push along the axis is its
        // inverse mass or none.
        const btVector3 push = member.linearFactor * member.inverseMass;
        movers.push_back({.x = member.at.x(),
                          .y = member.at.y(),
                          .z = member.at.z(),
                          .vx = member.velocity.x(),
                          .vy = member.velocity.y(),
                          .vz = member.velocity.z(),
                          .px = push.x(),
                          .py = push.y(),
                          .pz = push.z(),
                          .inverseMass = member.inverseMass,
                          .radius = member.radius,
                          .halfHeight = member.halfHeight,
                          .layer = member.layer,
                          .meets = member.meets,
                          .ignoresSome = member.ignoresSome,
                          .member = index});
    }
}

void CrowdDispatcher::TakeBackMovers() {
    for (const Mover& mover : movers) {
        if (!mover.changed) continue;
        Member& member = members[mover.member];
        member.at.setValue(mover.x, mover.y, mover.z);
        member.velocity.setValue(mover.vx, mover.vy, mover.vz);
        member.changed = true;
    }
}

void CrowdDispatcher::SortByCell() {
    const auto before = [this](uint32_t one, uint32_t other) {
        return std::pair(members[one].cell, one) < std::pair(members[other].cell, other);
    };
    if (order.size() != members.size()) {
        order.resize(members.size());
        std::iota(order.begin(), order.end(), 0);
    }
    // Insertion from last step's order, unless members have come or gone and shuffled it.
    size_t moves = 0;
    const size_t mostMoves = 4 * order.size();
    for (size_t next = 1; next < order.size() && moves <= mostMoves; ++next) {
        const uint32_t index = order[next];
        size_t at = next;
        for (; at > 0 && before(index, order[at - 1]); --at) order[at] = order[at - 1];
        order[at] = index;
        moves += next - at;
    }
    if (moves > mostMoves) std::ranges::sort(order, before);
}

void CrowdDispatcher::StoreMembers() {
    for (const Member& member : members) {
        if (!member.changed) continue;
        member.body->getWorldTransform().setOrigin(member.at);
        member.body->setLinearVelocity(member.velocity);
    }
}

size_t CrowdDispatcher::FirstIn(int64_t cell) const {
    return static_cast<size_t>(std::ranges::lower_bound(cells, cell) - cells.begin());
}

void CrowdDispatcher::Separate(Mover& one, Mover& other, btScalar step) {
    const btScalar ax = one.x - other.x, ay = one.y - other.y, az = one.z - other.z;
    // The gap between the two upright segments, across and up.
    const btScalar reach = one.halfHeight + other.halfHeight;
    const btScalar rise = std::max(btScalar(0), std::abs(ay) - reach) * (ay < 0 ? -1 : 1);
    const btScalar touching = one.radius + other.radius;
    const btScalar gapSquared = ax * ax + rise * rise + az * az;
    if (gapSquared >= touching * touching) return;
    const btScalar distance = btSqrt(gapSquared);
    const btScalar overlap = touching - distance;
    btScalar nx = 1, ny = 0, nz = 0;
    if (distance > SIMD_EPSILON) {
        const btScalar inverse = btScalar(1) / distance;
        nx = ax * inverse;
        ny = rise * inverse;
        nz = az * inverse;
    }

    // They stop closing in, and half of what they overlap is taken back by moving them, not by a speed that stays.
    const btScalar total = one.inverseMass + other.inverseMass;
    const btScalar closing = (one.vx - other.vx) * nx + (one.vy - other.vy) * ny + (one.vz - other.vz) * nz;
    if (closing < 0) {
        const btScalar share = -closing / total;
        const btScalar ix = nx * share, iy = ny * share, iz = nz * share;
        one.vx = one.vx + ix * one.px;
        one.vy = one.vy + iy * one.py;
        one.vz = one.vz + iz * one.pz;
        other.vx = other.vx - ix * other.px;
        other.vy = other.vy - iy * other.py;
        other.vz = other.vz - iz * other.pz;
    }
    const btScalar push = std::min(overlap * overlapShare, fastestPush * step) / total;
    const btScalar sx = nx * push, sy = ny * push, sz = nz * push;
    one.x += sx * one.px;
    one.y += sy * one.py;
    one.z += sz * one.pz;
    other.x -= sx * other.px;
    other.y -= sy * other.py;
    other.z -= sz * other.pz;
    one.changed = other.changed = true;
}

void CrowdDispatcher::MeetBlocks(btScalar step) {
    // A member meets each block on its own, so that the order of the blocks for each member is all that counts.
    for (const Block& block : blocks) {
        for (Member& one : members) {
            const btScalar side = one.radius + touchingGap;
            const btVector3 reach(side, one.halfHeight + side, side);
            const btVector3 low = one.at - reach, high = one.at + reach;
            const bool apart = low.x() > block.max.x() || high.x() < block.min.x() || low.y() > block.max.y() ||
                               high.y() < block.min.y() || low.z() > block.max.z() || high.z() < block.min.z();
            if (!apart && Meet(one, block)) Stand(one, block, step);
        }
    }
}

void CrowdDispatcher::Stand(Member& one, const Block& block, btScalar step) {
    // In the block's own axes, whose up is the world's.
    const btVector3 local = block.pose.invXform(one.at);
    const btVector3& half = block.halfSize;
    const btScalar bottom = local.y() - one.halfHeight;
    const btScalar top = local.y() + one.halfHeight;
    btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                      std::clamp(local.z(), -half.z(), half.z()));
    const btScalar rise = bottom > half.y() ? bottom - half.y() : top < -half.y() ? top + half.y() : 0;
    const btVector3 gap(local.x() - nearest.x(), rise, local.z() - nearest.z());
    const btScalar distance = gap.length();
    if (distance >= one.radius + touchingGap) return;

    btVector3 normal;
    btScalar overlap = 0;
    if (distance > SIMD_EPSILON) {
        normal = gap / distance;
        overlap = one.radius - distance;
    } else {
        // Out by the nearest face: the sides from the axis, the top and the bottom from the capsule's ends.
        const std::array<btScalar, 6> escapes{half.x() - local.x(), half.x() + local.x(), half.y() - bottom,
                                              half.y() + top,       half.z() - local.z(), half.z() + local.z()};
        const auto face = static_cast<size_t>(std::ranges::min_element(escapes) - escapes.begin());
        normal = btVector3(faceNormals[face][0], faceNormals[face][1], faceNormals[face][2]);
        overlap = escapes[face] + one.radius;
        nearest[static_cast<int>(face / 2)] = half[static_cast<int>(face / 2)] * normal[static_cast<int>(face / 2)];
    }
    touches.push_back({one.lead, block.lead, block.pose(nearest)});
    Rebound(one, block, block.pose.getBasis() * normal, overlap, step);
}

void CrowdDispatcher::Rebound(Member& one, const Block& block, const btVector3& normal, btScalar overlap,
                              btScalar step) {
    // The solver adds this step's gravity after the dispatch, and the block is to hold against it too.
    const btVector3 velocity = one.velocity + one.force * one.inverseMass * step;
    const btScalar closing = velocity.dot(normal);
    const btScalar allowed = overlap < 0 ? -overlap / step : 0;
    if (closing < -allowed) {
        const btScalar away = overlap < 0 ? -allowed : -closing * one.bounce * block.bounce;
        const btVector3 sliding = velocity - normal * closing;
        const btScalar slidingSpeed = sliding.length();
        const btScalar grip = std::min((away - closing) * one.friction * block.friction, slidingSpeed);
        btVector3 change = normal * (away - closing);
        if (slidingSpeed > SIMD_EPSILON) change -= sliding * (grip / slidingSpeed);
        one.velocity = one.velocity + change * one.linearFactor;
        one.changed = true;
    }
    if (overlap <= 0) return;
    one.at += normal * std::min(overlap * overlapShare, fastestPush * step) * one.linearFactor;
    one.changed = true;
}
