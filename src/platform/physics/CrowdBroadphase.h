#pragma once

#include <btBulletDynamicsCommon.h>

/// Bullet's tree broadphase, with the members of the crowd in a tree of their own: a member is sought among the other
/// objects alone, and they among the members as well, so that two members, which the crowd's own pass settles, are
/// never paired at all and a tight crowd costs the broadphase no more than a loose one. A proxy is a member when its
/// group has the member bit as it is created.
class CrowdBroadphase final : public btDbvtBroadphase {
public:
    explicit CrowdBroadphase(int memberGroup) : memberGroup(memberGroup) {}
    CrowdBroadphase(const CrowdBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object, int group,
                                   int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& min = btVector3(0, 0, 0), const btVector3& max = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void getBroadphaseAabb(btVector3& min, btVector3& max) const override;
    void resetPool(btDispatcher* dispatcher) override;

private:
    /// The stage of a member's proxy, which none of the base's own stages is.
    static constexpr int memberStage = STAGECOUNT + 1;

    static bool IsMember(const btBroadphaseProxy& proxy) {
        return static_cast<const btDbvtProxy&>(proxy).stage == memberStage;
    }
    /// Pairs the proxy of `leaf` with what it overlaps in `tree`, which holds none of its kind.
    void Seek(btDbvt& tree, const btDbvtNode* leaf);

    const int memberGroup;
    btDbvt members;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
};
