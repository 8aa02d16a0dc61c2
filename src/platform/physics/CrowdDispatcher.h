#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

struct Volume;

/// Bullet's dispatcher, which first settles the crowd: the moving capsules that stand upright, as the fighters of a
/// stage do. Bullet's broadphase never pairs two of them, since `CrowdBroadphase` keeps them apart, nor one of them
/// with a block: a box that stands still and upright, such as the ground and the walls of a stage. Instead, each step,
/// those that overlap stop closing in and are moved apart by part of what they overlap, found in one pass over a grid
/// for the members, so that a crowd of hundreds costs little more than its members however tightly it packs. A member
/// meets a block along the very axis of their nearest points, so that one on the ground is held straight up. Every
/// other pair goes on to Bullet's own routines.
class CrowdDispatcher final : public btCollisionDispatcher {
public:
    /// The broadphase group bits that mark a member and a block, beside Bullet's own groups.
    static constexpr int memberGroup = 1 << 12;
    static constexpr int blockGroup = 1 << 13;

    /// A member and a block that touch, for the contacts that the game hears of.
    struct Touch {
        const Volume* member = nullptr;
        const Volume* block = nullptr;
        btVector3 point;
    };

    using btCollisionDispatcher::btCollisionDispatcher;

    /// Whether the broadphase leaves the pair to the crowd: a member and a block. Two members it never finds.
    static bool Settles(const btBroadphaseProxy& one, const btBroadphaseProxy& other) {
        const int first = one.m_collisionFilterGroup, second = other.m_collisionFilterGroup;
        return ((first & memberGroup) && (second & blockGroup)) || ((second & memberGroup) && (first & blockGroup));
    }

    /// Takes the members as the world's bodies stand now, and the blocks among `obstacles`, the bodies of the
    /// colliders that stand alone. A body that joins or leaves either has its pairs found anew.
    void Gather(btDiscreteDynamicsWorld& world, const std::vector<btRigidBody*>& obstacles);
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    /// The members and blocks that touched in the last step.
    const std::vector<Touch>& Touches() const { return touches; }

private:
    /// What the pass reads and changes of a member, kept together so that the pass stays in the cache. The pass
    /// moves and slows this copy, and the body takes it back at the end.
    struct Member {
        btVector3 at;
        btVector3 velocity;
        btVector3 linearFactor;
        /// This step's forces, which the solver adds after the dispatch.
        btVector3 force;
        btScalar inverseMass = 0;
        btScalar radius = 0;
        btScalar halfHeight = 0;
        btRigidBody* body = nullptr;
        const Volume* lead = nullptr;
        /// The lead's layer, what it meets, and whether it ignores any collider, to tell most pairs apart at once.
        uint32_t layer = 0;
        uint32_t meets = 0;
        bool ignoresSome = false;
        /// Whether the pass has moved or slowed it.
        bool changed = false;
        btScalar friction = 0;
        btScalar bounce = 0;
        /// The grid cell, across and in depth, packed to sort by.
        int64_t cell = 0;
    };

    /// The little that the search for pairs reads of each member, in the order of the grid.
    struct Spot {
        btScalar x = 0;
        btScalar z = 0;
        btScalar radius = 0;
    };

    /// What two members that meet read and change of each other, in the order of the grid, so that the pairs of a
    /// crowd go through it in step with the search. The members take it back once all have met.
    struct Mover {
        btScalar x = 0;
        btScalar y = 0;
        btScalar z = 0;
        btScalar vx = 0;
        btScalar vy = 0;
        btScalar vz = 0;
        /// The inverse mass along each axis that the member moves along, and none along a frozen one.
        btScalar px = 0;
        btScalar py = 0;
        btScalar pz = 0;
        btScalar inverseMass = 0;
        btScalar radius = 0;
        btScalar halfHeight = 0;
        uint32_t layer = 0;
        uint32_t meets = 0;
        bool ignoresSome = false;
        bool changed = false;
        /// Its place in `members`.
        uint32_t member = 0;
    };

    /// What the pass reads of a block.
    struct Block {
        btTransform pose;
        btVector3 halfSize;
        /// The box along the world's axes that holds it.
        btVector3 min;
        btVector3 max;
        const Volume* lead = nullptr;
        uint32_t layer = 0;
        /// Whether its collider ignores any other, or belongs to a body, which a member may be.
        bool asksItsCollider = false;
        btScalar friction = 0;
        btScalar bounce = 0;
    };

    static bool Admits(const btRigidBody& body);
    static bool IsBlock(const btRigidBody& body);
    /// Sets or clears a group bit of the body; its pairs are dropped and found anew under its new group.
    static void Mark(btDiscreteDynamicsWorld& world, btRigidBody& body, int group, bool marked);
    /// Takes each member's state from its body and sorts the members by their cells.
    void FillGrid();
    /// Orders `order` by cell, and by the order of gathering within a cell, so that the pairs meet in the same order
    /// on every run. A crowd moves little in a step, so last step's order is nearly sorted already.
    void SortByCell();
    /// Hands the bodies what the pass has made of them.
    void StoreMembers();
    /// The place of the first member at or after `cell` in the grid.
    size_t FirstIn(int64_t cell) const;
    /// Meets the member at `one` in the grid with those from `first` up to `end`.
    void MeetAll(size_t one, size_t first, size_t end, btScalar step);
    bool Meet(const Mover& one, const Mover& other) const;
    static bool Meet(const Member& one, const Block& block);
    /// Moves two members apart when they overlap.
    static void Separate(Mover& one, Mover& other, btScalar step);
    /// Hands the members what the pairs have made of them.
    void TakeBackMovers();
    /// Meets every member with the blocks that it reaches, block by block and each in the order of gathering, so that
    /// the touches come sorted as the contacts want them.
    void MeetBlocks(btScalar step);
    /// Holds a member out of a block along the line between their nearest points, or by the nearest face when its axis
    /// runs inside the box.
    void Stand(Member& one, const Block& block, btScalar step);
    /// Takes back part of an overlap along `normal`, which points away from a block, and stops the member closing in
    /// any further than the gap that is left. Friction takes of its sliding in proportion to the speed that the
    /// block turns back.
    static void Rebound(Member& one, const Block& block, const btVector3& normal, btScalar overlap, btScalar step);

    /// In the order of gathering.
    std::vector<Member> members;
    /// Positions in `members`, sorted by cell: last step's order is where the next sort starts.
    std::vector<uint32_t> order;
    /// In the order of the grid.
    std::vector<Spot> spots;
    std::vector<Mover> movers;
    std::vector<int64_t> cells;
    std::vector<Block> blocks;
    std::vector<Touch> touches;
    btScalar cellSize = 1;
};
