/*
 * Opens the one OpenAL device and context that may exist at a time, either for the speakers or as
 * a loopback whose sound is rendered only when Record asks for it. Both ways go through Start,
 * which gives null on failure and leaves it to Handles to release whatever was opened by then.
 */
#include "platform/audio/AudioDevice.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace {

constexpr int loopbackRate = 44100;

AudioDevice* current = nullptr;

}  // namespace

struct AudioDevice::Handles {
    explicit Handles(ALCdevice* device) : device(device) {}
    ~Handles() {
        if (context) {
            // A context cannot be destroyed while it is current, and a device cannot be closed
            // while it still has a context, hence this order.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto speakers = Start(std::make_unique<Handles>(alcOpenDevice(nullptr)), {});
    if (!speakers) Log::Info("There is no sound device; the game runs silently.");
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Start(
        std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
}

std::unique_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Handles> handles, std::vector<int> attributes) {
    if (current || !handles->device) return nullptr;
    // The limiter keeps a crowd of sounds from clipping.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    handles->context = alcCreateContext(handles->device, attributes.data());
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    // This acts on the current context, so it has to follow alcMakeContextCurrent.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice* AudioDevice::Current() {
    return current;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {
    current = this;
}

AudioDevice::~AudioDevice() {
    // The mixer leaves first, while the context still exists: `handles` is destroyed after this
    // body.
    AudioMixer::Instance().LeaveDevice();
    current = nullptr;
}

void AudioDevice::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    if (paused) {
        alcDevicePauseSOFT(handles->device);
    } else {
        alcDeviceResumeSOFT(handles->device);
    }
}

std::vector<float> AudioDevice::Record(float seconds) {
    // A frame is a left and a right sample: half a second gives 22050 frames and 44100 values.
    const int frames = std::lround(seconds * loopbackRate);
    std::vector<float> samples(2 * frames);
    // While paused nothing is rendered, and the zeros returned are silence of the full length.
    if (!paused) alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}
