/*
 * Keeps a body's settings and speeds as the game sees them. Pushes only change the two velocities
 * here; the simulation hands them to Bullet at the next step and writes the outcome back.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Simulation.h"

Axes TextForm<Axes>::Parse(std::string_view text) {
    // Empty text passes and means no axis. Order does not matter: "zx" is read, and printed again
    // as "xz".
    if (text.find_first_not_of("xyz") != text.npos) throw BadValue(text, "some of the letters xyz");
    return {Text::Contains(text, "x"), Text::Contains(text, "y"), Text::Contains(text, "z")};
}

std::string TextForm<Axes>::Print(const Axes& value) {
    return std::string(value.x ? "x" : "") + (value.y ? "y" : "") + (value.z ? "z" : "");
}

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass);
    type.Field("drag", &Rigidbody::drag);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic);
    type.Field("detectCollisions", &Rigidbody::detectCollisions);
    type.Field("freezePosition", &Rigidbody::freezePosition);
    type.Field("freezeRotation", &Rigidbody::freezeRotation);
}
REGISTER_TYPE(Rigidbody);

Rigidbody::Rigidbody() : solid(std::make_unique<Solid>()) {}

// Defaulted here because the header only declares Solid, and the unique_ptr needs the whole type
// to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    velocity += ChangeBy(force, mode, mass) * freezePosition.Freedom();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // As for a ball one unit across: near enough for the shells and scraps that tumble.
    constexpr float inertiaPerMass = 0.1f;
    angularVelocity += ChangeBy(torque, mode, mass * inertiaPerMass) * freezeRotation.Freedom();
}

Vec3 Rigidbody::ChangeBy(Vec3 push, ForceMode mode, float resistance) const {
    if (isKinematic) return Vec3(0);
    const bool lasting = mode == ForceMode::force || mode == ForceMode::acceleration;
    const bool resisted = mode == ForceMode::force || mode == ForceMode::impulse;
    // With mass 2, a push of 10 adds 5 times the step length as a force, 5 as an impulse and 10 as
    // a velocity change.
    return push * (lasting ? Time::physicsStep : 1) / (resisted ? resistance : 1);
}

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) velocity = angularVelocity = Vec3(0);
}

void Rigidbody::OnEnable() {
    // A body enabled while components run has missed NotePositions, so its motion is measured from
    // here.
    beforeStep = Self().Position();
    stepMotion = Vec3(0);
    Simulation::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    Simulation::Instance().Remove(*this);
}
