/*
 * Emits, moves and draws particles that face the camera. Restart arms a system, and each update
 * then has Advance cut the elapsed time into short steps that move the living particles and emit
 * those that are due. Simulate drives the same path by hand and holds the updates off until the
 * next Restart. Play, Stop, Clear and Simulate act on all that Family() returns, whereas Emit adds
 * to this system alone. Particles live either in the object's space or, once born, in the world's,
 * and Draw places them accordingly.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Batcher.h"
#include "platform/render/Screen.h"

REGISTER_TYPE(ParticleSystem);

namespace {

constexpr int mostParticles = 1000;
constexpr float longestStep = 0.05f;
// Indexed by the quality level; scales both bursts and rates.
constexpr std::array<float, Screen::highestQuality + 1> shareByQuality{0.4f, 0.6f, 1, 1};

/// Follows from the shared generator without drawing from it, so that effects and the quality level never change
/// how a seeded game plays out.
int64_t NextSeed() {
    static int64_t frame = -1;
    static uint64_t seededInFrame = 0;
    if (frame != Time::Frame()) seededInFrame = 0;
    frame = Time::Frame();
    // The counter gives systems enabled in the same frame different seeds. The shift leaves room
    // for about a million of them before the next frame's range begins.
    return static_cast<int64_t>(Random::Shared().State() + (static_cast<uint64_t>(frame) << 20) + ++seededInFrame);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &ParticleSystem::sprite);
    type.Field("additive", &ParticleSystem::additive);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("realTime", &ParticleSystem::realTime);
    type.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("box", &ParticleSystem::box);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("flat", &ParticleSystem::flat);
    type.Field("worldSpace", &ParticleSystem::worldSpace);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("alignToMotion", &ParticleSystem::alignToMotion);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("palette", &ParticleSystem::palette);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Action("Play", &ParticleSystem::Play);
    type.Action("Stop", &ParticleSystem::Stop);
    type.Action("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Trims the request to the room that is left: with 990 particles present, a request for 50
    // makes 10. A count of zero or less makes none.
    for (count = std::min(count, mostParticles - ParticleCount()); count > 0; --count) {
        particles.push_back(MakeParticle());
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (const Ref<ParticleSystem>& system : Family()) {
        system->manual = true;
        system->Advance(seconds);
    }
}

void ParticleSystem::Rewind() {
    Clear();
    Play();
    // Must come last, since Play hands the systems back to the updates. No time passes, but they
    // are manual again and stand at their start.
    Simulate(0);
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(
        Family(), [](const Ref<ParticleSystem>& system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::OnEnable() {
    random.Seed(NextSeed());
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    emitting = false;
}

void ParticleSystem::OnUpdate() {
    if (!manual) Advance(realTime ? Time::RealDelta() : Time::Delta());
    // Without the check of `played`, a system that waits for its first Play would be destroyed at
    // once.
    if (destroyWhenDone && played && !IsAlive()) Self().Destroy();
}

void ParticleSystem::Restart() {
    // A time below zero is the delay still to run. The system counts as emitting meanwhile, so
    // IsAlive holds. Particles from an earlier run stay.
    time = -delay;
    owed = 0;
    burstDue = emitting = played = true;
    manual = false;
}

void ParticleSystem::Advance(float seconds) {
    // 0.12 seconds become three steps of 0.04. Zero seconds give no step, and so no division by
    // zero either.
    const int steps = static_cast<int>(std::ceil(seconds / longestStep));
    for (int step = 0; step < steps; ++step) {
        // Moving comes before emitting, so that new particles start the next step at age zero, in
        // the place where they were born.
        MoveParticles(seconds / steps);
        if (emitting) EmitDue(seconds / steps);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential decay makes the drag independent of the step: two steps of 0.02 keep as much
    // speed as one of 0.04.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec3(0, gravity * particle.scale * seconds, 0)) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    time += seconds;
    if (time < 0) return;
    const float share = shareByQuality[Screen::Quality()];
    // Rounds up, so that a burst of one still shows at the lowest quality.
    if (std::exchange(burstDue, false)) Emit(static_cast<int>(std::ceil(burst * share)));
    // Carries the fraction over: 1.5 particles due per step come out as one, then two. What Emit
    // turns away at its limit is not owed later.
    owed += rate * share * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    if (time >= duration) {
        // Keeps the overshoot, so that loops do not drift. A looping system gets its next burst
        // here, and another one stops emitting.
        time -= duration;
        burstDue = emitting = loop;
    }
    // With nothing but a burst to give, the system is done without waiting for its duration.
    if (rate == 0 && !loop) emitting = false;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const Vec2 heading = Heading(direction + spread * (random.Value() - 0.5f));
    // The initialisers run in this order and draw from the generator as they go, so reordering the
    // members changes what a seed produces.
    Particle particle{
        .position = random.InsideUnitSphere() * radius,
        .velocity = (flat ? Vec3(heading.x, 0, heading.y) : Vec3(heading, 0)) * Pick(speed),
        .color = palette.empty() ? startColor : startColor * random.Pick(palette),
        .lifetime = Pick(lifetime),
        .size = Pick(size),
        .angle = Pick(angle),
        .spin = Pick(spin),
    };
    for (int axis = 0; axis < 3; ++axis) particle.position[axis] += box[axis] * (random.Value() - 0.5f);
    // Fixed in the world at birth, the particle no longer follows the object. The zero below keeps
    // the object's position out of the velocity, and the scale is stored because Draw's placement
    // will not contain it.
    if (worldSpace) {
        const Mat4& toWorld = Self().WorldMatrix();
        particle.position = toWorld * Vec4(particle.position, 1);
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particle.scale = glm::length(toWorld[1]);
    }
    return particle;
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (!sprite) return;
    const Viewpoint& viewpoint = context.viewpoint;
    Mat4 placement = context.batcher.Transform();
    // World particles need only the shift to the viewpoint's origin; the object's own transform is
    // already in them.
    if (worldSpace) placement = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-viewpoint.origin, 1}};
    for (const Particle& particle : particles) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 motion = viewpoint.Flatten(placement * Vec4(particle.velocity, 0));
        const float turn = alignToMotion ? glm::degrees(std::atan2(motion.y, motion.x)) : 0;
        const float scale = particle.size * particle.scale * sizeOverLife.Evaluate(life) * glm::length(placement[1]);
        // The sprite's right axis within the view; a quarter turn of it gives the up axis, and
        // Unflatten brings both back into space.
        const Vec2 right = Heading(particle.angle + turn) * scale;
        context.batcher.SetTransform({Vec4(viewpoint.Unflatten(right), 0),
                                      Vec4(viewpoint.Unflatten({-right.y, right.x}), 0), Vec4(0),
                                      placement * Vec4(particle.position, 1)});
        context.batcher.DrawSprite(*sprite, sprite->WorldRect(),
                                   {.tint = particle.color * colorOverLife.Evaluate(life), .additive = additive});
    }
}
