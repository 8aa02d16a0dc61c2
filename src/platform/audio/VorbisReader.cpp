/*
 * Wraps a stb_vorbis decoder, which the reader owns and whose place in the file advances with each
 * Read.
 */
#include "platform/audio/VorbisReader.h"

#include <algorithm>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

VorbisReader::VorbisReader(const std::filesystem::path& file)
    : decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr)) {
    if (!decoder) throw std::runtime_error(file.string() + ": cannot be decoded");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    // Files with more channels are read as two.
    channels = std::min(info.channels, 2);
    rate = info.sample_rate;
}

VorbisReader::~VorbisReader() {
    stb_vorbis_close(decoder);
}

void VorbisReader::Seek(float seconds) {
    if (seconds <= 0 || !stb_vorbis_seek(decoder, seconds * rate)) stb_vorbis_seek_start(decoder);
}

std::vector<int16_t> VorbisReader::Read(float seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate) * channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder, channels, samples.data(), samples.size());
    // The decoder counts frames, not samples: 1000 stereo frames are 2000 values. At the end of
    // the file the result is empty.
    samples.resize(frames * channels);
    return samples;
}
