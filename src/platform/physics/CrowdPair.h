#pragma once

#include <btBulletDynamicsCommon.h>

/// Two moving capsules that stand upright, as the fighters of a stage do, meet here rather than in the solver: each
/// step they stop closing in and are moved apart by part of what they overlap, at the cost of one pass. A crowd of
/// hundreds then costs little more than its members; Bullet's own routine still settles every other pair of capsules.
class CrowdPair final : public btCollisionAlgorithm {
public:
    /// Makes pairs that fall back on `general` for capsules that lie down or do not both move.
    class Maker final : public btCollisionAlgorithmCreateFunc {
    public:
        explicit Maker(btCollisionAlgorithmCreateFunc* general) : general(general) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* one,
                                                       const btCollisionObjectWrapper* other) override;

    private:
        btCollisionAlgorithmCreateFunc* general;
    };

    CrowdPair(btCollisionAlgorithmConstructionInfo& info, btCollisionAlgorithm* general);
    ~CrowdPair() override;

    void processCollision(const btCollisionObjectWrapper* one, const btCollisionObjectWrapper* other,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* one, btCollisionObject* other, const btDispatcherInfo& info,
                                   btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    /// False when the pair is not two moving upright capsules.
    static bool Separate(const btCollisionObjectWrapper& one, const btCollisionObjectWrapper& other, btScalar step);

    btCollisionAlgorithm* general;
};
