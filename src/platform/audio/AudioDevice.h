#pragma once

#include <memory>
#include <vector>

/// What the mixer sounds on for as long as this lives. There is one at most; without any the game runs silently.
class AudioDevice {
public:
    /// The machine's speakers, or null when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays only into `Record`; null when the sound library offers none.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    /// Null while none is open.
    static AudioDevice* Current();

    ~AudioDevice();

    void SetPaused(bool paused);
    /// Plays a loopback device on by `seconds` and returns what it played, left and right in turn.
    std::vector<float> Record(float seconds);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> Start(std::unique_ptr<Handles> handles, std::vector<int> attributes);

    std::unique_ptr<Handles> handles;
    bool paused = false;
};
