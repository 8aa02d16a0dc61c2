#pragma once

#include "platform/core/Ref.h"

class AudioClip;

/// The mixer's groups. A sound of `none` bypasses them and plays at its own volume.
enum class AudioGroup { BGM, SFX, Voice, none };

/// One play of one clip. Its course follows the frame loop's real time, whether or not a device sounds it.
struct Playback {
    Ref<AudioClip> clip;
    AudioGroup group = AudioGroup::SFX;
    float volume = 1;
    float pitch = 1;
    /// From -1 for the left speaker to 1 for the right.
    float pan = 0;
    bool loop = false;
    /// Seconds into the clip.
    double position = 0;
    /// True once it has ended or was stopped; setting it stops the sound.
    bool over = false;
};
