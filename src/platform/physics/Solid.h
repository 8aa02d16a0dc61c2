#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Volume.h"

/// One object of Bullet's world: a rigid body with its solid colliders, or a collider that stands alone as an obstacle.
class Solid {
public:
    Solid() = default;
    Solid(const Solid&) = delete;
    ~Solid() { Leave(); }

    /// The first collider stands for all in the matter of layers, ignored pairs and contacts. Null for a bare body.
    static const Volume* LeadOf(const void* bulletObject);

    /// Hands Bullet the state that the game has left. `body` is null for an obstacle.
    void Load(btDiscreteDynamicsWorld& into, const Rigidbody* body, const SceneObject& object);
    /// Hands the game what the step has made of it.
    void Store(Rigidbody& body) const;
    void Leave();
    /// Null while it is out of Bullet's world.
    btRigidBody* BulletObject() const { return bullet.get(); }

    /// The colliders that the next `Load` takes.
    std::vector<const Volume*> parts;

private:
    /// What cannot change while Bullet holds the object.
    struct Form {
        using Revision = std::pair<uint64_t, int>;
        /// The serial and revision of each part: the first, which most have alone, kept here and the rest apart.
        Revision first;
        std::vector<Revision> rest;
        size_t count = 0;
        float mass = 0;
    };

    bool HasForm(float mass) const;
    void Build(btDiscreteDynamicsWorld& into, float mass, const btTransform& pose);

    btDiscreteDynamicsWorld* world = nullptr;
    Form form;
    std::vector<std::shared_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> bullet;
    /// From the object to the centre that Bullet moves, in the object's turned but unscaled axes.
    Vec3 offset{0};
};
