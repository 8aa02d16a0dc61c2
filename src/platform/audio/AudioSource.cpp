/*
 * A source holds the settings and shares its Playbacks with the mixer, which does the playing. The
 * setters store a value and call Steer, which copies it into the running Playbacks; stopping means
 * setting `over`. Because the mixer holds the Playbacks too, one-shots can outlast the source.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/render/Camera.h"

REGISTER_TYPE(AudioSource);

namespace {

// The viewport's left edge gives -0.6, its middle 0 and its right edge 0.6; places off the screen
// count as the nearest edge. Without a camera the sound is centred.
float PanOf(Vec3 position) {
    // Never one ear alone.
    constexpr float widestPan = 0.6f;
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::lerp(-widestPan, widestPan, Clamp01(camera->WorldToViewport(position).x)) : 0;
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("group", &AudioSource::group);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Action("Play", &AudioSource::Play);
    type.Action("Stop", &AudioSource::Stop);
    type.Action("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::PlayAt(Ref<AudioClip> clip, Vec3 position, float volume) {
    if (clip) AudioMixer::Instance().Play({.clip = clip, .volume = volume, .pan = PanOf(position)});
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    if (clip != value) StopClip();
    clip = std::move(value);
}

void AudioSource::SetGroup(AudioGroup value) {
    group = value;
    Steer();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    Steer();
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Steer();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Steer();
}

void AudioSource::Play() {
    // Read first, because StopClip resets it to 0. A Play that is then refused has still stopped
    // the clip and used up the position.
    const float position = startPosition;
    StopClip();
    if (!clip || !IsActiveAndEnabled()) return;
    playback = AudioMixer::Instance().Play(
        {.clip = clip, .group = group, .volume = volume, .pitch = pitch, .loop = loop, .position = position});
}

void AudioSource::Stop() {
    StopClip();
    for (const auto& shot : std::exchange(oneShots, {})) shot->over = true;
}

void AudioSource::SetPlayPosition(float seconds) {
    startPosition = clip ? std::clamp(seconds, 0.0f, clip->Length()) : 0;
    // A playing clip is restarted, and Play takes up the position just stored; otherwise it waits
    // for the next Play.
    if (IsPlaying()) Play();
}

void AudioSource::PlayOneShotIn(AudioGroup shotGroup, Ref<AudioClip> shot) {
    if (!shot) return;
    // Dropping the finished ones here keeps the list from growing with every shot.
    std::erase_if(oneShots, [](const auto& earlier) { return earlier->over; });
    oneShots.push_back(
        AudioMixer::Instance().Play({.clip = shot, .group = shotGroup, .volume = volume, .pitch = pitch}));
}

Tween AudioSource::Fade(float to, float duration) {
    // Going through SetVolume clamps each step and passes it on to the sounds already playing.
    return Tween::To(this, [this] { return volume; }, [this](float value) { SetVolume(value); }, to, duration);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    StopClip();
}

void AudioSource::StopClip() {
    if (playback) playback->over = true;
    playback = nullptr;
    startPosition = 0;
}

void AudioSource::Steer() {
    if (playback) {
        playback->group = group;
        playback->loop = loop;
        playback->volume = volume;
        playback->pitch = pitch;
    }
    // One-shots take neither group nor loop: they keep the group they began in and play once.
    for (const auto& shot : oneShots) {
        shot->volume = volume;
        shot->pitch = pitch;
    }
}
