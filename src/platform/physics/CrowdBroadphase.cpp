/*
 * Sorts proxies into two kinds, the base's own in its dynamic and fixed trees and the members in a
 * further tree, by the member bit in the group at creation. A proxy that is created, or whose leaf
 * changes, is sought in the trees of the other kind, and what it overlaps goes to the pair cache
 * of the base. The stage written at creation then decides which path a proxy's moves and its
 * destruction take. Rays, box queries and bounds ask the base first and the member tree after it.
 */
#include "platform/physics/CrowdBroadphase.h"

#include <algorithm>

namespace {

btDbvtProxy& ProxyOf(const btDbvtNode* leaf) {
    return *static_cast<btDbvtProxy*>(leaf->data);
}

/// Hands the pair cache each pair of leaves that a walk of two trees finds, as the base's own walks do.
struct PairFinder final : btDbvt::ICollide {
    explicit PairFinder(btDbvtBroadphase& broadphase) : broadphase(broadphase) {}

    void Process(const btDbvtNode* one, const btDbvtNode* other) override {
        btDbvtProxy* first = &ProxyOf(one);
        btDbvtProxy* second = &ProxyOf(other);
        // The lower id goes first, so that a pair reaches the cache in one order whichever side
        // was sought: 7 and 3 are handed over as 3 and 7.
        if (first->m_uniqueId > second->m_uniqueId) std::swap(first, second);
        broadphase.m_paircache->addOverlappingPair(first, second);
        // The base's cleanup takes this count as the least number of pairs to check for having
        // parted.
        ++broadphase.m_newpairs;
    }

    btDbvtBroadphase& broadphase;
};

struct RayFinder final : btDbvt::ICollide {
    explicit RayFinder(btBroadphaseRayCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(&ProxyOf(leaf)); }
    btBroadphaseRayCallback& callback;
};

struct BoxFinder final : btDbvt::ICollide {
    explicit BoxFinder(btBroadphaseAabbCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(&ProxyOf(leaf)); }
    btBroadphaseAabbCallback& callback;
};

// Exact, with no tolerance, so that the smallest change to a leaf's box counts as one.
bool operator==(const btDbvtVolume& one, const btDbvtVolume& other) {
    return one.Mins() == other.Mins() && one.Maxs() == other.Maxs();
}

}  // namespace

btBroadphaseProxy* CrowdBroadphase::createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object,
                                                int group, int mask, btDispatcher* dispatcher) {
    if (!(group & memberGroup)) {
        btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(min, max, shapeType, object, group, mask, dispatcher);
        // The base has paired the new proxy within its own trees, so only the members are left to
        // seek.
        Seek(members, static_cast<btDbvtProxy*>(proxy)->leaf);
        return proxy;
    }
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(min, max, object, group, mask);
    proxy->stage = memberStage;
    // Members draw ids from the base's counter, so that no id is shared between the two kinds.
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = members.insert(btDbvtVolume::FromMM(min, max), proxy);
    Seek(m_sets[FIXED_SET], proxy->leaf);
    Seek(m_sets[DYNAMIC_SET], proxy->leaf);
    return proxy;
}

void CrowdBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    if (!IsMember(*handle)) return btDbvtBroadphase::destroyProxy(handle, dispatcher);
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    // Both the tree and the pair cache point to the proxy, so it leaves both before its memory
    // goes back.
    members.remove(proxy->leaf);
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    proxy->~btDbvtProxy();
    btAlignedFree(proxy);
    m_needcleanup = true;
}

void CrowdBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& min, const btVector3& max,
                              btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    if (!IsMember(*proxy)) {
        // The base seeks the others again only when the leaf has grown or moved, and so do the members.
        const btDbvtNode* leaf = proxy->leaf;
        // A copy, since the base may write the new box into the same leaf.
        const btDbvtVolume volume = leaf->volume;
        btDbvtBroadphase::setAabb(handle, min, max, dispatcher);
        if (proxy->leaf != leaf || !(proxy->leaf->volume == volume)) Seek(members, proxy->leaf);
        return;
    }
    // As the base moves a leaf of its dynamic set: within its margin it stays, and is sought for no one.
    btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    bool moved = true;
    if (Intersect(proxy->leaf->volume, box)) {
        const btVector3 step = min - proxy->m_aabbMin;
        // The leaf is stretched ahead by half the old box's size times the prediction, towards
        // where it moved. A box 2 wide with a prediction of 0.5 stretches by 0.5, or by -0.5 after
        // a step to the left.
        btVector3 velocity = (proxy->m_aabbMax - proxy->m_aabbMin) / 2 * m_prediction;
        for (int axis = 0; axis < 3; ++axis) {
            if (step[axis] < 0) velocity[axis] = -velocity[axis];
        }
        // False when the leaf, with its margin, still holds the new box; the tree is then
        // unchanged.
        moved = members.update(proxy->leaf, box, velocity, gDbvtMargin);
    } else {
        // After a jump clear of the old leaf the box goes in without margin or stretch, and
        // `moved` stays true.
        members.update(proxy->leaf, box);
    }
    // The exact box is kept even when the leaf stays, since the next step is measured from it.
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
    if (!moved) return;
    // Seeking only adds pairs; this has the base's next pass look for those that the leaf has
    // left.
    m_needcleanup = true;
    Seek(m_sets[FIXED_SET], proxy->leaf);
    Seek(m_sets[DYNAMIC_SET], proxy->leaf);
}

void CrowdBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                              const btVector3& min, const btVector3& max) {
    btDbvtBroadphase::rayTest(from, to, callback, min, max);
    RayFinder finder(callback);
    // The stack is kept between calls to reuse its memory, so one ray has to end before the next
    // begins.
    members.rayTestInternal(members.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                            callback.m_lambda_max, min, max, rayStack, finder);
}

void CrowdBroadphase::aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(min, max, callback);
    BoxFinder finder(callback);
    members.collideTV(members.m_root, btDbvtVolume::FromMM(min, max), finder);
}

void CrowdBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // At least one pass, and more as the crowd grows: 250 members at 10 percent give 26. The base
    // tends only its own two trees.
    members.optimizeIncremental(1 + members.m_leaves * m_dupdates / 100);
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void CrowdBroadphase::getBroadphaseAabb(btVector3& min, btVector3& max) const {
    btDbvtBroadphase::getBroadphaseAabb(min, max);
    if (members.empty()) return;
    const btDbvtVolume& crowd = members.m_root->volume;
    // With both its trees empty the base reports a box of no size at the origin. Merged with
    // members between 10 and 12, that would give 0 to 12.
    if (m_sets[DYNAMIC_SET].empty() && m_sets[FIXED_SET].empty()) {
        min = crowd.Mins();
        max = crowd.Maxs();
        return;
    }
    min.setMin(crowd.Mins());
    max.setMax(crowd.Maxs());
}

// With members holding ids 1 to 5, a restarted count would give 1 out again, and the cache finds
// its pairs by id.
void CrowdBroadphase::resetPool(btDispatcher* dispatcher) {
    // The base starts its numbering of proxies again, which the members still hold.
    if (members.empty()) btDbvtBroadphase::resetPool(dispatcher);
}

void CrowdBroadphase::Seek(btDbvt& tree, const btDbvtNode* leaf) {
    if (!tree.m_root) return;
    PairFinder finder(*this);
    // The leaf stands as a tree of a single node, so the walk goes down `tree` alone.
    tree.collideTTpersistentStack(tree.m_root, leaf, finder);
}
