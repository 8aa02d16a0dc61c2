#pragma once

#include <cstdint>

/// The two clocks of the frame loop: game time, which the time scale slows or stops, and real time.
class Time {
public:
    static constexpr float physicsStep = 0.02f;

    /// Game seconds since the launch.
    static float Now() { return static_cast<float>(now); }
    static double PreciseNow() { return now; }
    static float SinceSceneLoad() { return static_cast<float>(now - sceneLoadedAt); }
    /// The game seconds of this frame, or of the physics step while one runs.
    static float Delta() { return inPhysicsStep ? physicsStep : delta; }

    /// Real seconds from the launch to the beginning of this frame.
    static double RealNow() { return realNow; }
    static float RealDelta() { return realDelta; }

    static int64_t Frame() { return frame; }
    static float Scale() { return scale; }
    static void SetScale(float value);

    /// How far game time has run past the last physics step, from 0 to 1 of a step.
    static float PhysicsLead() { return static_cast<float>(unstepped / physicsStep); }

private:
    friend class Application;
    friend class Scenes;

    static void BeginFrame(double realSeconds);
    /// Takes the next physics step that is due; false when there is none left in this frame.
    static bool NextPhysicsStep();

    static inline double now = 0;
    static inline double realNow = 0;
    static inline double sceneLoadedAt = 0;
    static inline double unstepped = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline int64_t frame = 0;
    static inline bool inPhysicsStep = false;
};
