#pragma once

#include <span>

#include "platform/audio/Playback.h"
#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;

/// A channel of the mixer: `BGM`, `SFX` or `Voice`.
using AudioType = AudioGroup;

/// Plays one-shot clips for whoever has no source of their own.
class AudioManager final : public Component {
public:
    static void Describe(Type<AudioManager>& type);

    /// Plays over what the channel is playing, which takes the new pitch too. None plays nothing.
    static void Play(Ref<AudioClip> clip, float pitch = 1, AudioType channel = AudioType::SFX);
    static void PlayRandomClip(std::span<const Ref<AudioClip>> clips, float pitch = 1,
                               AudioType channel = AudioType::SFX);

    static inline Ref<AudioManager> instance;

private:
    void OnCreate() override { instance = this; }

    OrderedMap<AudioType, Ref<AudioSource>> audioSources;
};
