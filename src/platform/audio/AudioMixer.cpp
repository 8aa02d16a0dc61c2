/*
 * Each voice pairs a Playback, whose position follows the frame loop's time, with a device channel
 * that is made only when a device is open. Play adds a voice after MakeRoomFor has ended another
 * if a limit is reached. Update then mutes doubles, moves the clocks, drops finished voices and
 * brings the channels into line, in that order. Playbacks are shared with the callers, so what
 * they change in one takes effect at the next Update.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace {

// The order must match `AudioGroup`, because GainOf uses the enum's value as an index into the
// same array that IndexOf addresses by name.
constexpr std::array<std::string_view, 3> parameters{"BGM Vol", "SFX Vol", "Voice Vol"};
constexpr float lowestPitch = 0.05f;
constexpr float highestPitch = 8;

size_t IndexOf(std::string_view parameter) {
    const auto found = std::ranges::find(parameters, parameter);
    if (found == parameters.end()) throw std::invalid_argument(fmt::format("The mixer has no \"{}\"", parameter));
    return found - parameters.begin();
}

float PitchOf(const Playback& playback) {
    return std::clamp(playback.pitch, lowestPitch, highestPitch);
}

/// Ten hits in one frame should sound like one hit, not like one ten times as strong.
bool Doubles(const Playback& playback, const Playback& other) {
    return playback.clip == other.clip && playback.group == other.group && playback.pitch == other.pitch &&
           playback.volume <= other.volume && !playback.loop && !other.over;
}

}  // namespace

struct AudioMixer::Voice {
    std::shared_ptr<Playback> playback;
    std::unique_ptr<AudioChannel> channel;
    bool startedThisFrame = true;
    /// It reached its end by the clock. The device runs a little behind, and may finish it.
    bool ringingOut = false;
    /// Not sent to the device: it cannot be decoded, or would only double another voice's level.
    bool muted = false;
};

// Defined here because the header only declares Voice, and the vector needs the complete type to
// destroy its elements.
AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    // Anything above 0 becomes 0. NaN fails the comparison and so becomes silence, like any level
    // at or below the floor.
    groupDecibels[IndexOf(parameter)] = decibels > silentDecibels ? std::min(decibels, 0.0f) : silentDecibels;
}

float AudioMixer::Decibels(std::string_view parameter) const {
    return groupDecibels[IndexOf(parameter)];
}

std::shared_ptr<Playback> AudioMixer::Play(Playback playback) {
    MakeRoomFor(playback);
    return voices.emplace_back(std::make_shared<Playback>(std::move(playback))).playback;
}

std::vector<Playback> AudioMixer::Playing() const {
    std::vector<Playback> playing;
    for (const Voice& voice : voices) {
        if (!voice.playback->over) playing.push_back(*voice.playback);
    }
    return playing;
}

void AudioMixer::MakeRoomFor(const Playback& playback) {
    const auto limit = [this](int most, auto counts) {
        Playback* victim = nullptr;
        int count = 0;
        for (const Voice& voice : voices) {
            Playback& other = *voice.playback;
            if (other.over || !counts(other)) continue;
            ++count;
            // Music counts but is never chosen. The oldest sound is, unless it loops and a later
            // one does not: of a loop A, then B and C, B ends. If there is nothing but music,
            // nothing ends and the limit is exceeded.
            if (other.group != AudioGroup::BGM && (!victim || (victim->loop && !other.loop))) victim = &other;
        }
        if (count >= most && victim) victim->over = true;
    };
    // The clip's limit goes first: a sound that it ends is `over` and no longer counts towards the
    // total.
    limit(mostVoicesOfOneClip, [&](const Playback& other) { return other.clip == playback.clip; });
    limit(mostVoices, [](const Playback&) { return true; });
}

void AudioMixer::Update(float realSeconds) {
    if (paused) return;
    for (Voice& voice : voices) {
        // This needs the flags that the next loop clears. Only older voices are compared, so the
        // first of several equal sounds stays audible. A muted voice stays muted, but its clock
        // runs on.
        voice.muted |= voice.startedThisFrame && std::any_of(voices.data(), &voice, [&](const Voice& earlier) {
                           return earlier.startedThisFrame && Doubles(*voice.playback, *earlier.playback);
                       });
    }
    for (Voice& voice : voices) {
        // A new voice skips its first Update, so that it is heard from its starting position.
        if (!std::exchange(voice.startedThisFrame, false)) Advance(voice, realSeconds);
    }
    std::erase_if(voices, [](const Voice& voice) {
        return voice.playback->over && !(voice.ringingOut && voice.channel && voice.channel->IsSounding());
    });
    if (!AudioDevice::Current()) return;
    for (Voice& voice : voices) {
        if (!voice.muted) voice.muted = !Log::Guard([&] { Sound(voice); });
    }
}

void AudioMixer::Advance(Voice& voice, float realSeconds) {
    Playback& playback = *voice.playback;
    if (playback.over) return;
    if (!playback.clip) {
        playback.over = true;
        return;
    }
    playback.position += realSeconds * PitchOf(playback);
    if (playback.loop) {
        // The overshoot is kept: 10.2 s into a 10 s loop becomes 0.2 s.
        playback.position = std::fmod(playback.position, playback.clip->Length());
    } else if (playback.position >= playback.clip->Length()) {
        playback.over = true;
        voice.ringingOut = voice.channel && !voice.channel->Loops();
    }
}

void AudioMixer::Sound(Voice& voice) const {
    const Playback& playback = *voice.playback;
    const AudioChannel::Settings settings{GainOf(playback), PitchOf(playback), playback.pan, playback.loop};
    // A changed `loop` needs a new channel, opened at the position reached. A voice that rings out
    // keeps the channel it has, since only that one still holds the tail.
    if (voice.channel && (voice.ringingOut || voice.channel->Loops() == playback.loop)) {
        voice.channel->Update(settings);
    } else {
        voice.channel = std::make_unique<AudioChannel>(*playback.clip, playback.position, settings);
    }
}

float AudioMixer::GainOf(const Playback& playback) const {
    const AudioGroup group = playback.group;
    const float decibels = group == AudioGroup::none ? 0 : groupDecibels[static_cast<size_t>(group)];
    // Every 20 dB is a factor of ten: volume 0.5 at -20 dB gives 0.5 * 0.1 = 0.05.
    return decibels > silentDecibels ? Clamp01(playback.volume) * std::pow(10.0f, decibels / 20) : 0;
}

void AudioMixer::SetPaused(bool value) {
    paused = value;
    if (AudioDevice* device = AudioDevice::Current()) device->SetPaused(paused);
}

void AudioMixer::LeaveDevice() {
    // Voices still playing get new channels at their current positions from the next Update that
    // finds a device; those ringing out are dropped.
    for (Voice& voice : voices) voice.channel.reset();
    AudioChannel::ForgetDecodedClips();
}
