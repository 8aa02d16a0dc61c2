#pragma once

#include <vector>

/// What a track changes on its bone. Positions and the rotation add to the rest pose; scales and colours multiply it.
enum class Channel { x, y, z, rotation, scaleX, scaleY, red, green, blue, alpha, active, sprite, count };
enum class Interpolation { smooth, linear, step };

/// One number of one bone over a clip's time.
struct AnimationTrack {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    static constexpr int channelCount = static_cast<int>(Channel::count);
    /// The value of the stepped channels that stands for whatever the bone had at rest.
    static constexpr float atRest = -1;

    /// The value that leaves the rest pose alone.
    static float Neutral(Channel channel);
    static bool IsStepped(Channel channel) { return channel >= Channel::active; }

    /// Leads a looping track back to its first value, and finds slopes that never overshoot a key.
    void Prepare(float length, bool loop);
    float Evaluate(float time) const;
    /// The track's place in a pose, which holds every channel of every bone.
    int Slot() const { return bone * channelCount + static_cast<int>(channel); }

    int bone = 0;
    Channel channel = Channel::x;
    Interpolation interpolation = Interpolation::smooth;
    std::vector<Key> keys;
};
