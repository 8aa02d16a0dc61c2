#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Object.h"

class DecodedSound;

/// A baked sound or tune, such as "sounds/ui/click" or "music/title". Nothing is decoded until a device plays it.
class AudioClip final : public Object {
public:
    /// Throws when the file is not Ogg Vorbis.
    AudioClip(std::string path, std::filesystem::path file);

    const std::string& Path() const { return path; }
    /// The last step of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// In seconds, at a pitch of 1.
    float Length() const { return length; }

private:
    friend class AudioChannel;

    std::string path;
    std::filesystem::path file;
    float length = 0;
    /// A short clip stays on the device from its first play until the scene changes.
    std::weak_ptr<DecodedSound> decoded;
};
