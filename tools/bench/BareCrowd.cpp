/*
 * Measures what Bullet alone costs for a crowd pressing together. It builds a world with a ground
 * and capsules of equal size, then steers them all to the origin before each step. A first stretch
 * lets the crowd form, and only the steps after it are timed. The bodies leave the world before
 * they are destroyed.
 */
#include "bench/BareCrowd.h"

#include <ctime>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Random.h"

namespace {

constexpr btScalar step = 0.02f;
constexpr btScalar radius = 0.55f;
/// Between the centres of the capsule's two caps, for a capsule 2 units tall.
constexpr btScalar shaft = 2 - 2 * radius;
constexpr btScalar walkSpeed = 2;
constexpr double warmSeconds = 1;
constexpr double measuredSeconds = 5;

// Counts only the time this thread spends on the processor, so waiting for other programs does not
// add to it.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

double BareCrowdMillisecondsPerSecond(int capsules) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});

    btBoxShape groundShape({200, 1, 200});
    btRigidBody ground(0, nullptr, &groundShape);
    // The box reaches 1 unit up from its centre, so its top lies at height 0 and the capsules,
    // centred at 1, stand on it.
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -1, 0}));
    world.addRigidBody(&ground);

    btCapsuleShape capsuleShape(radius, shaft);
    btVector3 inertia;
    capsuleShape.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> crowd;
    Random random(3);
    for (int index = 0; index < capsules; ++index) {
        const btVector3 at(random.Range(-6.f, 30.f), 1, random.Range(-3.f, 2.f));
        auto& body = crowd.emplace_back(std::make_unique<btRigidBody>(1, nullptr, &capsuleShape, inertia));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // Upright and awake, as fighters are.
        body->setAngularFactor(0);
        body->setFriction(0);
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
    }
    // Each walks at the middle of the field, where they press together.
    const auto walk = [&] {
        for (const auto& body : crowd) {
            btVector3 toward = -body->getWorldTransform().getOrigin();
            toward.setY(0);
            // Within 0.1 units of the middle a capsule stops, as so short a vector gives no steady
            // direction.
            const btVector3 velocity = toward.length2() > 0.01f ? toward.normalized() * walkSpeed : btVector3(0, 0, 0);
            // The vertical speed is kept, so gravity and contacts still act.
            body->setLinearVelocity({velocity.x(), body->getLinearVelocity().y(), velocity.z()});
        }
        // With no substeps allowed, Bullet advances by exactly this step instead of saving up
        // time.
        world.stepSimulation(step, 0);
    };
    for (double time = 0; time < warmSeconds; time += step) walk();
    const double start = ThreadMilliseconds();
    // At 2 units a second, nobody covers more than about 12 units in the whole run, so those who
    // start near x = 30 are still on their way at the end.
    for (double time = 0; time < measuredSeconds; time += step) walk();
    const double spent = ThreadMilliseconds() - start;
    for (const auto& body : crowd) world.removeRigidBody(body.get());
    world.removeRigidBody(&ground);
    return spent / measuredSeconds;
}
