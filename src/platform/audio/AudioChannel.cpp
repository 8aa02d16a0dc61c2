/*
 * Plays one clip through one OpenAL source. A short clip is decoded into a single buffer that its
 * channels share, while a longer one is streamed by Refill, which swaps played pieces for new
 * ones. The constructor starts the sound either way, and Update then passes on changed settings
 * and tops up a stream.
 */
#include "platform/audio/AudioChannel.h"

#include <cmath>
#include <numbers>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisReader.h"

namespace {

constexpr float longestUnstreamedSeconds = 5;
constexpr float pieceSeconds = 0.25f;
/// Enough for the music to go on through the longest scene load.
constexpr size_t piecesAhead = 10;
constexpr float speakerRadians = std::numbers::pi_v<float> / 6;

// These strong references keep short clips decoded between plays, as a clip itself holds only a
// weak one.
std::vector<std::shared_ptr<DecodedSound>> decodedClips;

}  // namespace

/// Samples held by the device.
class DecodedSound {
public:
    DecodedSound(const VorbisReader& format, const std::vector<int16_t>& samples) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     samples.size() * sizeof(int16_t), format.Rate());
    }
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;
    ~DecodedSound() { alDeleteBuffers(1, &buffer); }

    ALuint buffer = 0;
};

AudioChannel::AudioChannel(AudioClip& clip, float seconds, const Settings& settings) : loops(settings.loop) {
    if (clip.Length() > longestUnstreamedSeconds) {
        stream = std::make_unique<VorbisReader>(clip.file);
        stream->Seek(seconds);
    } else if (clip.decoded.expired()) {
        VorbisReader reader(clip.file);
        decodedClips.push_back(std::make_shared<DecodedSound>(reader, reader.Read(clip.Length() + pieceSeconds)));
        clip.decoded = decodedClips.back();
    }

    alGenSources(1, &source);
    // Stereo goes straight to the speakers, so the position set by Apply pans mono clips only.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Apply(settings);
    if (stream) {
        Refill();
    } else {
        queued.push_back(clip.decoded.lock());
        alSourcei(source, AL_BUFFER, queued.back()->buffer);
        alSourcei(source, AL_LOOPING, loops);
        alSourcef(source, AL_SEC_OFFSET, seconds);
        alSourcePlay(source);
    }
}

AudioChannel::~AudioChannel() {
    // The source goes before `queued` is destroyed, since OpenAL refuses to delete a buffer that a
    // source still uses.
    alDeleteSources(1, &source);
}

void AudioChannel::ForgetDecodedClips() {
    decodedClips.clear();
}

void AudioChannel::Update(const Settings& settings) {
    Apply(settings);
    if (stream) Refill();
}

bool AudioChannel::IsSounding() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioChannel::Apply(const Settings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    const float angle = settings.pan * speakerRadians;
    // The source sits on a unit circle around the listener, with -z ahead: a pan of 1 means 30
    // degrees, at about (0.5, 0, -0.87).
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void AudioChannel::Refill() {
    // Asked first: were the source to run dry after the played pieces are counted, a restart would repeat one.
    const bool ranDry = !IsSounding();
    ALint played = 0;
    for (alGetSourcei(source, AL_BUFFERS_PROCESSED, &played); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queued.pop_front();
    }
    while (queued.size() < piecesAhead) {
        std::vector<int16_t> samples = stream->Read(pieceSeconds);
        // A stream loops by rewinding, because a source with AL_LOOPING set would not give its
        // played buffers back.
        if (samples.empty() && loops) {
            stream->Seek(0);
            samples = stream->Read(pieceSeconds);
        }
        if (samples.empty()) break;
        queued.push_back(std::make_shared<DecodedSound>(*stream, samples));
        alSourceQueueBuffers(source, 1, &queued.back()->buffer);
    }
    // A new source counts as dry, so this also starts the first play. Once a clip has ended, the
    // queue is empty and the source stays stopped.
    if (ranDry && !queued.empty()) alSourcePlay(source);
}
