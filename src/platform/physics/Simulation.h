#pragma once

#include "platform/physics/Contacts.h"
#include "platform/physics/CrowdBroadphase.h"
#include "platform/physics/CrowdDispatcher.h"
#include "platform/physics/Solid.h"

/// Bullet's world, and the enabled bodies and colliders that it is kept in step with.
class Simulation final : private btOverlapFilterCallback {
public:
    static Simulation& Instance();

    void Add(Volume& volume);
    void Remove(Volume& volume);
    void Add(Rigidbody& body) { bodies.push_back(&body); }
    void Remove(Rigidbody& body);
    std::span<Volume* const> Volumes() const { return volumes; }

    void NotePositions();
    void Step();
    void Interpolate(const std::function<void()>& draw);

private:
    Simulation();

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void Load();

    btDefaultCollisionConfiguration configuration;
    CrowdDispatcher dispatcher{&configuration};
    CrowdBroadphase broadphase{CrowdDispatcher::memberGroup};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Volume*> volumes;
    std::vector<Rigidbody*> bodies;
    /// The Bullet objects of the colliders that stand alone, as the last `Load` left them.
    std::vector<btRigidBody*> obstacles;
    Contacts contacts;
    uint64_t lastSerial = 0;
};
