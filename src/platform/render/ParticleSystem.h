#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Emits sprites that face the camera. A pair of numbers is a range that each particle draws from. Lengths follow the
/// object's scale. Playing, stopping and simulating reach the systems on the children too.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);
    ParticleSystem() { SetSortingLayer(SortingLayer::effects); }

    /// Starts emitting from the beginning; particles that are out go on.
    void Play();
    /// Stops emitting; particles that are out go on.
    void Stop();
    void Clear();
    /// Adds particles at once, to this system alone.
    void Emit(int count);
    /// Takes over from the frame loop, until the next `Play`, and moves time on.
    void Simulate(float seconds);
    /// Clears, plays and takes over from the frame loop, for `Simulate` to go on from.
    void Rewind();

    bool IsEmitting() const { return emitting; }
    /// Something is out, or still to come.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Of the particles still to be emitted.
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }

    void Draw(const DrawContext& context) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 1;
        float angle = 0;
        float spin = 0;
        /// The emitter's scale at birth, for a particle that is left behind in the world.
        float scale = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<Ref<ParticleSystem>> Family() const { return Self().GetComponentsInChildren<ParticleSystem>(); }
    void Restart();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    Particle MakeParticle();
    float Pick(Vec2 range) { return random.Range(range.x, range.y); }

    Ref<Sprite> sprite;
    bool additive = false;
    bool playOnEnable = true;
    /// Goes on while the game is paused.
    bool realTime = false;
    /// Destroys the object once nothing on or below it is alive.
    bool destroyWhenDone = false;

    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Emitted at the start of each `duration`.
    int burst = 0;
    /// Emitted in a second.
    float rate = 0;

    /// Particles start within this ball and this box around the object.
    float radius = 0;
    Vec3 box{0};
    /// The middle and the width of the fan that they fly in: degrees anticlockwise from the object's right.
    float direction = 90;
    float spread = 360;
    /// Lays the fan on the ground, with 90 degrees pointing away.
    bool flat = false;
    /// Off, particles move along with the object.
    bool worldSpace = true;

    Vec2 lifetime{1};
    Vec2 speed{0};
    /// Times the sprite's own size.
    Vec2 size{1};
    Vec2 angle{0};
    Vec2 spin{0};
    /// Turns the sprite's right to where the particle is heading.
    bool alignToMotion = false;
    float gravity = 0;
    /// How quickly speed is lost: after 1 / `drag` seconds about a third is left.
    float drag = 0;
    Color startColor;
    /// Each particle takes one of these, times the start colour.
    std::vector<Color> palette;
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife;

    std::vector<Particle> particles;
    Random random;
    /// Seconds into the present `duration`; negative during the delay.
    float time = 0;
    /// The fraction of a particle that the rate has earned.
    float owed = 0;
    bool burstDue = false;
    bool emitting = false;
    bool played = false;
    bool manual = false;
};
