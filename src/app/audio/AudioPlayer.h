#pragma once

#include <map>

#include "platform/scene/Component.h"

class AudioClipSO;
class AudioSource;

/// Speaks a character's voice lines, one at a time.
class AudioPlayer final : public Component {
public:
    static void Describe(Type<AudioPlayer>& type);

    /// Drops none, a line that was spoken too recently, and one that would cut off a more important line.
    void Play(Ref<AudioClipSO> line);

private:
    void OnCreate() override;

    Ref<AudioSource> audioSource;
    Ref<AudioClipSO> lastAudioClip;
    std::map<const AudioClipSO*, float> lastTriggerTime;
};
