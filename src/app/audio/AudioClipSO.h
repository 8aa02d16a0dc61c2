#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"

class AudioClip;

/// A voice line: its variants, and how it gives way to other lines.
class AudioClipSO final : public DataAsset {
public:
    static void Describe(Type<AudioClipSO>& type);
    void OnLoaded() override;

    std::vector<Ref<AudioClip>> audioClips;
    float pitch = 1;
    /// While it sounds, a line of lower priority is dropped.
    int priority = 0;
    /// The least game time between two plays by one player, in seconds.
    float sameAudioDelay = 0;
};
