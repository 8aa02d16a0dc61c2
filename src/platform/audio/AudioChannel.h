#pragma once

#include <deque>
#include <memory>

class AudioClip;
class DecodedSound;
class VorbisReader;

/// One clip sounding on the open device. A short clip is decoded whole and a long one as it plays.
class AudioChannel {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        /// From -1 for the left speaker to 1 for the right.
        float pan = 0;
        bool loop = false;
    };

    /// Starts at `seconds` into the clip. Whether it loops is settled here.
    AudioChannel(AudioClip& clip, float seconds, const Settings& settings);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    /// Frees the samples of the short clips that are not sounding.
    static void ForgetDecodedClips();

    /// To be called every frame, so that a long clip does not run dry.
    void Update(const Settings& settings);
    bool Loops() const { return loops; }
    bool IsSounding() const;

private:
    void Apply(const Settings& settings);
    void Refill();

    unsigned source = 0;
    bool loops = false;
    /// Null for a short clip.
    std::unique_ptr<VorbisReader> stream;
    std::deque<std::shared_ptr<DecodedSound>> queued;
};
