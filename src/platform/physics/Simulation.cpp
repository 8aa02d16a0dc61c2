/*
 * Keeps Bullet's world in step with the game's objects. A step notes where the bodies are, runs
 * the components, loads the game's state into Bullet, moves the world once, stores the result and
 * then reports contacts. The lists of volumes and bodies hold bare pointers, so each entry must be
 * removed before it dies.
 */
#include "platform/physics/Simulation.h"

#include "platform/physics/PhysicsLoop.h"

namespace {

/// A longer move in one step is a jump, which is not drawn on its way.
constexpr float longestGlide = 3;
constexpr int solverIterations = 6;

/// The body on the object or the nearest above it, as `GetComponentInParent` finds it, without holding on to it.
Rigidbody* BodyAbove(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        // A disabled body counts too, which is why Load asks whether it is active.
        if (auto* body = dynamic_cast<Rigidbody*>(component.get())) return body;
    }
    const Ref<SceneObject> parent = object.Parent();
    return parent ? BodyAbove(*parent) : nullptr;
}

}  // namespace

void PhysicsLoop::Step(const std::function<void()>& components) {
    // Noted before the components run, so that stepMotion also covers what they move.
    Simulation::Instance().NotePositions();
    components();
    Simulation::Instance().Step();
}

void PhysicsLoop::Interpolate(const std::function<void()>& draw) {
    Simulation::Instance().Interpolate(draw);
}

Simulation& Simulation::Instance() {
    static Simulation simulation;
    return simulation;
}

Simulation::Simulation() {
    world.getPairCache()->setOverlapFilterCallback(this);
    // Bullet then refreshes the bounds of active objects only; Solid::Load refreshes those of an
    // obstacle that has moved.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = solverIterations;
}

void Simulation::Add(Volume& volume) {
    // Serials are not reused, so a new volume at the address of an old one is not mistaken for it
    // in Solid::HasForm.
    volume.serial = ++lastSerial;
    volume.collider.body = volume.collider.Self().GetComponentInParent<Rigidbody>();
    volumes.push_back(&volume);
}

void Simulation::Remove(Volume& volume) {
    std::erase(volumes, &volume);
    volume.obstacle.reset();
    // The body's Bullet object may still point to this volume, so it goes at once and the next
    // Load builds it anew.
    if (volume.collider.body) volume.collider.body->solid->Leave();
}

void Simulation::Remove(Rigidbody& body) {
    std::erase(bodies, &body);
    body.solid->Leave();
}

void Simulation::NotePositions() {
    for (Rigidbody* body : bodies) body->beforeStep = body->Self().Position();
}

void Simulation::Step() {
    Load();
    // With 0 substeps Bullet takes exactly one step of the given length and keeps no remainder.
    world.stepSimulation(Time::physicsStep, 0);
    for (Rigidbody* body : bodies) {
        body->solid->Store(*body);
        body->stepMotion = body->Self().Position() - body->beforeStep;
    }
    contacts.Find(volumes, dispatcher);
    contacts.Report();
}

void Simulation::Load() {
    obstacles.clear();
    for (Rigidbody* body : bodies) body->solid->parts.clear();
    for (Volume* volume : volumes) {
        Collider& collider = volume->collider;
        Rigidbody* const body = BodyAbove(collider.Self());
        // Left alone when it is the same body, so that the step writes nothing to what it reads.
        if (collider.body.Get() != body || (!body && collider.body.WasDestroyed())) {
            if (collider.body) collider.body->solid->Leave();
            collider.body = body;
        }

        volume->detects = volume->Detects();
        bool alone = false;
        if (!collider.isTrigger && volume->detects) {
            volume->Refresh();
            // Only a collider on the body's own object moves with it in Bullet. One on a child
            // object, or under a disabled body, becomes an obstacle that is placed anew each step.
            const bool carried = body && &body->Self() == &collider.Self() && body->IsActiveAndEnabled();
            if (carried) body->solid->parts.push_back(volume);
            alone = !carried;
        }
        // One that no longer stands alone leaves Bullet's world with its obstacle.
        if (!alone) {
            volume->obstacle.reset();
            continue;
        }
        if (!volume->obstacle) volume->obstacle = std::make_unique<Solid>();
        volume->obstacle->parts = {volume};
        volume->obstacle->Load(world, nullptr, collider.Self());
        if (btRigidBody* obstacle = volume->obstacle->BulletObject()) obstacles.push_back(obstacle);
    }
    // Waits until the loop above has gathered every part; a body loaded earlier would be built
    // from an incomplete list.
    for (Rigidbody* body : bodies) body->solid->Load(world, body, body->Self());
    dispatcher.Gather(world, obstacles);
}

void Simulation::Interpolate(const std::function<void()>& draw) {
    std::vector<std::pair<Ref<SceneObject>, Vec3>> moved;
    for (const Rigidbody* body : bodies) {
        const float distance = glm::length(body->stepMotion);
        if (distance == 0 || distance > longestGlide) continue;
        SceneObject& object = body->Self();
        const Ref<SceneObject> parent = object.Parent();
        // Such a body is shifted along with the parent's body already, and a second shift would
        // add to that one.
        if (parent && parent->GetComponentInParent<Rigidbody>()) continue;
        // The local position is kept because it stays right whatever order parents and children
        // are put back in.
        moved.emplace_back(object, object.LocalPosition());
        // A lead of 0 draws the body where the step began and 1 where it ended; after a motion of
        // 2, a lead of 0.25 draws it 1.5 back.
        object.SetPosition(object.Position() - body->stepMotion * (1 - Time::PhysicsLead()));
    }
    draw();
    for (const auto& [object, position] : moved) {
        // An object destroyed during the draw is passed over.
        if (object) object->SetLocalPosition(position);
    }
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if (CrowdDispatcher::Settles(*first, *second)) return false;
    const Volume* one = Solid::LeadOf(first->m_clientObject);
    const Volume* other = Solid::LeadOf(second->m_clientObject);
    // Bullet gives objects of mass 0 a static group whose mask leaves out that same group, so two
    // of them give 0 here.
    const bool bothStand = (first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0;
    // A body without solid colliders has no lead and therefore pairs with nothing.
    return one && other && !bothStand && one->Meets(*other);
}
