/*
 * Picks a clip at random and plays it on the object's AudioSource, both when enabled and through
 * the Play action. The pick replaces the source's clip.
 */
#include "app/audio/RandomAudioClipPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

void RandomAudioClipPlayer::Describe(Type<RandomAudioClipPlayer>& type) {
    type.Requires<AudioSource>();
    type.Field("clips", &RandomAudioClipPlayer::clips);
    type.Action("Play", &RandomAudioClipPlayer::Play);
}
REGISTER_TYPE(RandomAudioClipPlayer);

void RandomAudioClipPlayer::Play() {
    // There is nothing to pick from an empty list.
    if (clips.empty()) return Log::Warning("The audio clip array is empty!");
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    source->SetClip(Random::Shared().Pick(clips));
    source->Play();
}
