/*
 * Plays a voice line on the object's own source, after checking its delay and its priority against
 * the line before.
 */
#include "app/audio/AudioPlayer.h"

#include "app/audio/AudioClipSO.h"
#include "data/utility/GlobalRandom.h"
#include "platform/audio/AudioSource.h"

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
    type.Requires<AudioSource>();
    type.Action("Play", &AudioPlayer::Play);
}
REGISTER_TYPE(AudioPlayer);

void AudioPlayer::OnCreate() {
    audioSource = GetComponent<AudioSource>();
}

void AudioPlayer::Play(Ref<AudioClipSO> line) {
    if (!line) return;
    const auto last = lastTriggerTime.find(line.Get());
    // With a delay of 2, a line played at 10 is dropped at 11.5 and may play at 12.
    if (last != lastTriggerTime.end() && Time::Now() - last->second < line->sameAudioDelay) return;
    if (lastAudioClip && line->priority < lastAudioClip->priority && audioSource->IsPlaying()) return;

    // Noted only past both checks, so a dropped line does not restart its delay.
    lastTriggerTime[line.Get()] = Time::Now();
    lastAudioClip = line;
    audioSource->SetPitch(line->pitch);
    audioSource->SetClip(GlobalRandom::Generator().Pick(line->audioClips));
    audioSource->Play();
}
