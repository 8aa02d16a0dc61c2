#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

struct Volume;

/// Bullet's dispatcher, which first settles the crowd: the moving capsules that stand upright, as the fighters of a
/// stage do. Bullet's broadphase never pairs two of them. Instead, each step, those that overlap stop closing in and
/// are moved apart by part of what they overlap, found in one pass over a grid, so that a crowd of hundreds costs
/// little more than its members however tightly it packs. Every other pair goes on to Bullet's own routines.
class CrowdDispatcher final : public btCollisionDispatcher {
public:
    /// The broadphase group bit that marks a member, beside Bullet's own groups.
    static constexpr int memberGroup = 1 << 12;

    using btCollisionDispatcher::btCollisionDispatcher;

    /// Whether the broadphase leaves the pair to the crowd.
    static bool BothMembers(const btBroadphaseProxy& one, const btBroadphaseProxy& other) {
        return (one.m_collisionFilterGroup & other.m_collisionFilterGroup & memberGroup) != 0;
    }

    /// Takes the members as the world's bodies stand now. A body that joins or leaves has its pairs found anew.
    void Gather(btDiscreteDynamicsWorld& world);
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    /// What the pass reads of a member, kept together so that the pass stays in the cache.
    struct Member {
        btVector3 at;
        btScalar radius = 0;
        btScalar halfHeight = 0;
        btRigidBody* body = nullptr;
        const Volume* lead = nullptr;
        /// The lead's layer, what it meets, and whether it ignores any collider, to tell most pairs apart at once.
        uint32_t layer = 0;
        uint32_t meets = 0;
        bool ignoresSome = false;
        /// The grid cell, across and in depth, packed to sort by.
        int64_t cell = 0;
    };

    static bool Admits(const btRigidBody& body);
    void FillGrid();
    /// The first member at or after `cell` in the sorted grid.
    size_t FirstIn(int64_t cell) const;
    /// Meets `one` with the members from `first` up to `end`.
    void MeetAll(Member& one, size_t first, size_t end, btScalar step);
    static bool Meet(const Member& one, const Member& other);
    /// Moves two members apart when they overlap.
    static void Separate(Member& one, Member& other, btScalar step);

    std::vector<Member> members;
    btScalar cellSize = 1;
};
