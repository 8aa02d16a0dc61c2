#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct stb_vorbis;

/// Decodes an Ogg Vorbis file a piece at a time.
class VorbisReader {
public:
    /// Throws when the file cannot be decoded.
    explicit VorbisReader(const std::filesystem::path& file);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    /// 1 or 2.
    int Channels() const { return channels; }
    int Rate() const { return rate; }

    void Seek(float seconds);
    /// The next samples, channels in turn; fewer than asked for at the end of the file.
    std::vector<int16_t> Read(float seconds);

private:
    stb_vorbis* decoder = nullptr;
    int channels = 0;
    int rate = 0;
};
