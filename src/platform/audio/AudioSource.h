#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Playback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

/// Plays one clip, which stops when the source is disabled, and any number of one-shots, which sound to their end
/// whatever becomes of it. Volume and pitch act on all of them.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays a sound effect without a source, from the side of the screen on which `position` lies.
    static void PlayAt(Ref<AudioClip> clip, Vec3 position, float volume = 1);

    Ref<AudioClip> Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> value);
    AudioGroup Group() const { return group; }
    /// One-shots stay in the group in which they began.
    void SetGroup(AudioGroup value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    /// Plays the clip from its beginning, or from the position set since it last stopped.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip is playing; one-shots do not count.
    bool IsPlaying() const { return playback && !playback->over; }
    /// Seconds into the clip.
    float PlayPosition() const { return IsPlaying() ? playback->position : startPosition; }
    void SetPlayPosition(float seconds);

    /// Plays a clip once, over whatever else is playing. None plays nothing.
    void PlayOneShot(Ref<AudioClip> shot) { PlayOneShotIn(group, std::move(shot)); }
    /// The same in another group; `AudioGroup::none` bypasses the mixer's volumes.
    void PlayOneShotIn(AudioGroup shotGroup, Ref<AudioClip> shot);

    /// Tweens the volume, with this source as the tween's target.
    Tween Fade(float to, float duration);

private:
    void OnEnable() override;
    void OnDisable() override;

    void StopClip();
    void Steer();

    Ref<AudioClip> clip;
    AudioGroup group = AudioGroup::SFX;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;

    float startPosition = 0;
    std::shared_ptr<Playback> playback;
    std::vector<std::shared_ptr<Playback>> oneShots;
};
