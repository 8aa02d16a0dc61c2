/*
 * Plays clips through one shared instance, which looks up the source for the channel. An
 * AudioManager must have been created before a clip is played.
 */
#include "app/audio/AudioManager.h"

#include "data/utility/GlobalRandom.h"
#include "platform/audio/AudioSource.h"

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("audioSources", &AudioManager::audioSources);
    type.Action("Play", &AudioManager::Play);
}
REGISTER_TYPE(AudioManager);

void AudioManager::Play(Ref<AudioClip> clip, float pitch, AudioType channel) {
    // Comes before the use of instance, so playing none works even without a manager.
    if (!clip) return;
    const Ref<AudioSource> source = instance->audioSources.ValueOr(channel);
    source->SetPitch(pitch);
    source->PlayOneShot(clip);
}

void AudioManager::PlayRandomClip(std::span<const Ref<AudioClip>> clips, float pitch, AudioType channel) {
    if (!clips.empty()) Play(GlobalRandom::Generator().Pick(clips), pitch, channel);
}
