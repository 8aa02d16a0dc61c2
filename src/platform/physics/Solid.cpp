/*
 * Owns one rigid body in Bullet's world and carries state to and from it. Load rebuilds it only
 * when its mass or parts have changed, and otherwise just updates pose and speeds; Store brings
 * the result back after the step. The first part gives the pose, surface and identity for all, so
 * the order of parts matters.
 */
#include "platform/physics/Solid.h"

#include "platform/physics/Physics.h"

namespace {

/// Gives a body without a solid collider some inertia; it meets nothing.
constexpr float bareRadius = 0.5f;
constexpr float fastestSpin = 20;

btTransform PoseOf(const SceneObject& object) {
    const Quat rotation = object.Rotation();
    // Bullet takes w last, while the game's quaternion is built with w first, as in Store.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(object.Position()));
}

/// Such a body would otherwise sink through the floor while it plays its death or its jump.
bool HasLostItsFooting(const SceneObject& object) {
    const auto colliders = object.GetComponents<Collider>();
    return std::ranges::any_of(colliders,
                               [](const Ref<Collider>& own) { return !own->IsTrigger() && !own->IsEnabled(); });
}

}  // namespace

const Volume* Solid::LeadOf(const void* bulletObject) {
    // The pointer must be one to a btCollisionObject, which is what Bullet keeps as a proxy's
    // client object.
    return static_cast<const Volume*>(static_cast<const btCollisionObject*>(bulletObject)->getUserPointer());
}

void Solid::Load(btDiscreteDynamicsWorld& into, const Rigidbody* body, const SceneObject& object) {
    const bool moves = body && !body->isKinematic;
    if (!moves && parts.empty()) return Leave();
    const btTransform pose = parts.empty() ? PoseOf(object) : parts.front()->pose;
    // Bullet takes mass 0 as immovable, so a moving body gets at least 0.001 and a kinematic one
    // gets 0.
    const float mass = moves ? std::max(body->mass, 1e-3f) : 0;
    if (!HasForm(mass)) Build(into, mass, pose);
    // An obstacle that stands still, or was just built at this pose, needs no more work.
    if (!moves && pose == bullet->getWorldTransform()) return;

    bullet->setCenterOfMassTransform(pose);
    if (!moves) return world->updateSingleAabb(bullet.get());
    // A vector times the basis is turned by its inverse, from world axes to the object's. Store
    // takes this offset off again to get from the centre back to the object.
    offset = FromBullet((pose.getOrigin() - ToBullet(object.Position())) * pose.getBasis());
    const Vec3 freedom = body->freezePosition.Freedom();
    const bool falls = body->useGravity && !(parts.empty() && HasLostItsFooting(object));
    // Drag 0.5 over a step of 0.02 keeps 0.99 of the speed. The floor of 0 lets a large drag stop
    // the body but not reverse it.
    const float kept = std::max(1 - body->drag * Time::physicsStep, 0.0f);
    const Vec3 spin = glm::clamp(body->angularVelocity, -fastestSpin, fastestSpin) * body->freezeRotation.Freedom();
    bullet->setLinearFactor(ToBullet(freedom));
    bullet->setAngularFactor(ToBullet(body->freezeRotation.Freedom()));
    bullet->setGravity({0, falls ? Physics::gravity : 0, 0});
    bullet->setLinearVelocity(ToBullet(body->velocity * freedom * kept));
    bullet->setAngularVelocity(ToBullet(spin));
}

void Solid::Store(Rigidbody& body) const {
    // A kinematic body has mass 0: its pose and speeds belong to the game and are left alone.
    if (!bullet || form.mass == 0) return;
    const btTransform& pose = bullet->getWorldTransform();
    body.velocity = FromBullet(bullet->getLinearVelocity());
    body.angularVelocity = FromBullet(bullet->getAngularVelocity());
    // Without spin the object keeps its exact rotation, free of rounding on the way through
    // Bullet.
    if (body.angularVelocity != Vec3(0)) {
        const btQuaternion rotation = pose.getRotation();
        body.Self().SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
    }
    // A frozen axis keeps its very number.
    const Vec3 moved = FromBullet(pose * ToBullet(-offset));
    body.Self().SetPosition(glm::mix(body.Self().Position(), moved, glm::bvec3(body.freezePosition.Freedom())));
}

void Solid::Leave() {
    // The world holds a bare pointer, so the body leaves it before it is deleted, and the shapes
    // go after the body that uses them.
    if (bullet) world->removeRigidBody(bullet.get());
    bullet.reset();
    shapes.clear();
}

bool Solid::HasForm(float mass) const {
    const auto revisionOf = [](const Volume* part) { return std::pair(part->serial, part->revision); };
    // A changed part shows in its revision, a replaced one in its serial, and a reordered list in
    // the comparison by position.
    if (!bullet || form.mass != mass || form.count != parts.size()) return false;
    return parts.empty() ||
           (form.first == revisionOf(parts.front()) &&
            std::ranges::equal(form.rest, std::span(parts).subspan(1), {}, {}, revisionOf));
}

void Solid::Build(btDiscreteDynamicsWorld& into, float mass, const btTransform& pose) {
    Leave();
    form = {.count = parts.size(), .mass = mass};
    for (size_t index = 0; index < parts.size(); ++index) {
        const Form::Revision revision(parts[index]->serial, parts[index]->revision);
        if (index == 0) {
            form.first = revision;
        } else {
            form.rest.push_back(revision);
        }
        // Shared ownership keeps this shape alive even if the volume takes another before the next
        // rebuild.
        shapes.push_back(parts[index]->shape);
    }
    if (parts.empty()) shapes.push_back(std::make_shared<btSphereShape>(bareRadius));
    if (parts.size() > 1) {
        const auto compound = std::make_shared<btCompoundShape>();
        // Children are placed relative to the first part: unturned parts at x 2 and 5 become
        // children at 0 and 3.
        for (const Volume* part : parts) compound->addChildShape(pose.inverseTimes(part->pose), part->shape.get());
        // Added last, since the body below takes the last shape; the ones before it stay because
        // the compound does not own its children.
        shapes.push_back(compound);
    }

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get());
    info.m_startWorldTransform = pose;
    if (mass > 0) shapes.back()->calculateLocalInertia(mass, info.m_localInertia);
    if (!parts.empty()) std::tie(info.m_friction, info.m_restitution) = parts.front()->Surface();
    bullet = std::make_unique<btRigidBody>(info);
    bullet->setUserPointer(parts.empty() ? nullptr : const_cast<Volume*>(parts.front()));
    // Must be set before the body is added, or the world would put its own gravity on it; Load
    // sets gravity for each body.
    bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet does not wake a sleeping body when its velocity is set, so a moving one is kept from
    // falling asleep.
    if (mass > 0) bullet->setActivationState(DISABLE_DEACTIVATION);
    world = &into;
    world->addRigidBody(bullet.get());
}
