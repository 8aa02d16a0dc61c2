/*
 * Names the fields of a voice line and refuses one without clips as it loads, so that
 * AudioPlayer::Play can pick a variant without checking.
 */
#include "app/audio/AudioClipSO.h"

#include "platform/audio/AudioClip.h"

void AudioClipSO::Describe(Type<AudioClipSO>& type) {
    type.Field("audioClips", &AudioClipSO::audioClips);
    type.Field("pitch", &AudioClipSO::pitch);
    type.Field("priority", &AudioClipSO::priority);
    type.Field("sameAudioDelay", &AudioClipSO::sameAudioDelay);
}
REGISTER_TYPE(AudioClipSO);

void AudioClipSO::OnLoaded() {
    if (audioClips.empty()) throw std::runtime_error("A voice line needs at least one of audioClips");
}
