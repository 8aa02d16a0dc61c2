#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/Playback.h"

class AudioChannel;

/// Keeps every sound that is playing, and the volumes of the three groups.
class AudioMixer {
public:
    /// A sound beyond these numbers ends the oldest one that is not music.
    static constexpr int mostVoices = 32;
    static constexpr int mostVoicesOfOneClip = 4;
    /// A group at this level or below is silent.
    static constexpr float silentDecibels = -80;

    static AudioMixer& Instance();
    ~AudioMixer();

    /// `parameter` is "BGM Vol", "SFX Vol" or "Voice Vol"; any other throws. 0 is full volume and the highest.
    void SetDecibels(std::string_view parameter, float decibels);
    float Decibels(std::string_view parameter) const;

    /// Starts a sound, which the caller may steer through the result.
    std::shared_ptr<Playback> Play(Playback playback);
    /// The sounds that are playing, the oldest first.
    std::vector<Playback> Playing() const;

    /// Moves every sound on and tells the device. The frame loop calls it once at the end of each frame.
    void Update(float realSeconds);
    /// While paused, no sound is heard or moves on.
    void SetPaused(bool value);
    /// Lets go of everything held on the device; the sounds go on silently.
    void LeaveDevice();

private:
    struct Voice;

    AudioMixer();
    void MakeRoomFor(const Playback& playback);
    void Advance(Voice& voice, float realSeconds);
    void Sound(Voice& voice) const;
    float GainOf(const Playback& playback) const;

    std::array<float, 3> groupDecibels{};
    std::vector<Voice> voices;
    bool paused = false;
};
