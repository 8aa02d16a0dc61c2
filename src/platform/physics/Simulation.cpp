#include "platform/physics/Simulation.h"

#include "platform/physics/PhysicsLoop.h"

namespace {

/// A longer move in one step is a jump, which is not drawn on its way.
constexpr float longestGlide = 3;
constexpr int solverIterations = 6;

}  // namespace

void PhysicsLoop::Step(const std::function<void()>& components) {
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
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = solverIterations;
}

void Simulation::Add(Volume& volume) {
    volume.serial = ++lastSerial;
    volume.collider.body = volume.collider.Self().GetComponentInParent<Rigidbody>();
    volumes.push_back(&volume);
}

void Simulation::Remove(Volume& volume) {
    std::erase(volumes, &volume);
    volume.obstacle->Leave();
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
        const Ref<Rigidbody> body = collider.Self().GetComponentInParent<Rigidbody>();
        if (collider.body && collider.body != body) collider.body->solid->Leave();
        collider.body = body;

        volume->obstacle->parts.clear();
        if (!collider.isTrigger && volume->Detects()) {
            volume->Refresh();
            const bool carried = body && &body->Self() == &collider.Self() && body->IsActiveAndEnabled();
            (carried ? body->solid : volume->obstacle)->parts.push_back(volume);
        }
        volume->obstacle->Load(world, nullptr, collider.Self());
        if (btRigidBody* obstacle = volume->obstacle->BulletObject()) obstacles.push_back(obstacle);
    }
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
        if (parent && parent->GetComponentInParent<Rigidbody>()) continue;
        moved.emplace_back(object, object.LocalPosition());
        object.SetPosition(object.Position() - body->stepMotion * (1 - Time::PhysicsLead()));
    }
    draw();
    for (const auto& [object, position] : moved) {
        if (object) object->SetLocalPosition(position);
    }
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if (CrowdDispatcher::Settles(*first, *second)) return false;
    const Volume* one = Solid::LeadOf(first->m_clientObject);
    const Volume* other = Solid::LeadOf(second->m_clientObject);
    const bool bothStand = (first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0;
    return one && other && !bothStand && one->Meets(*other);
}
