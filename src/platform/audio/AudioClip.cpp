#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view vorbisMark = "\x01vorbis";
constexpr size_t vorbisMarkOffset = 28;
constexpr size_t sampleRateOffset = 40;
/// The capture pattern of a page and its version.
constexpr std::string_view pageMark{"OggS\0", 5};
constexpr size_t framesSoFarOffset = 6;
constexpr std::streamoff largestPage = 65307;

std::string ReadBytes(std::ifstream& file, std::streamoff offset, std::streamoff count) {
    std::string bytes(count, '\0');
    file.seekg(offset).read(bytes.data(), count);
    return bytes;
}

/// 0 for a number that the bytes do not hold in full.
uint32_t NumberAt(std::string_view bytes, size_t offset) {
    if (offset + sizeof(uint32_t) > bytes.size()) return 0;
    uint32_t number = 0;
    for (int i = sizeof(uint32_t) - 1; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return number;
}

/// Reads the rate from the first page and the frame count from the last, sparing a scene load the decoder's set-up.
float ReadLength(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    const std::streamoff tailSize = std::min(size, largestPage);
    const std::string head = ReadBytes(file, 0, sampleRateOffset + sizeof(uint32_t));
    const std::string tail = ReadBytes(file, size - tailSize, tailSize);

    const size_t lastPage = tail.rfind(pageMark);
    const uint32_t frames = lastPage == tail.npos ? 0 : NumberAt(tail, lastPage + framesSoFarOffset);
    const uint32_t rate = NumberAt(head, sampleRateOffset);
    if (!head.substr(vorbisMarkOffset).starts_with(vorbisMark) || frames == 0 || rate == 0) {
        throw std::runtime_error(path.string() + ": not an Ogg Vorbis sound");
    }
    return static_cast<double>(frames) / rate;
}

}  // namespace

AudioClip::AudioClip(std::string path, std::filesystem::path file)
    : path(std::move(path)), file(std::move(file)), length(ReadLength(this->file)) {}
