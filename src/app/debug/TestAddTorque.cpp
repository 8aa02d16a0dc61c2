/*
 * Compares the body's height between physics steps and turns the difference into a torque impulse.
 * The AddTorque action gives one by hand.
 */
#include "app/debug/TestAddTorque.h"

#include "platform/physics/Rigidbody.h"

namespace {

constexpr float fallTorque = 10;

}  // namespace

void TestAddTorque::Describe(Type<TestAddTorque>& type) {
    type.Field("rb", &TestAddTorque::rb);
    type.Field("power", &TestAddTorque::power);
    type.Action("AddTorque", &TestAddTorque::AddTorque);
}
REGISTER_TYPE(TestAddTorque);

void TestAddTorque::OnCreate() {
    if (!rb) rb = GetComponent<Rigidbody>();
}

void TestAddTorque::OnPhysicsStep() {
    const Vec3 position = Self().Position();
    // A zero lastPos means no earlier step to compare with. With power 1, a fall of 0.5 gives 10 *
    // 0.5 = 5, and a rise turns the other way.
    if (lastPos != Vec3(0)) AddTorque(power * fallTorque * (lastPos.y - position.y));
    lastPos = position;
}

void TestAddTorque::AddTorque(float value) {
    rb->AddTorque(Self().Rotation() * Vec3(0, 0, value), ForceMode::impulse);
}
