/*
 * Measures, levels, loops, trims and saves interleaved sound. Level takes one gain for the whole
 * sound from Loudness and Peak, while FoldIntoLoop and Trim change its length. SaveOgg hands the
 * values in chunks to an OggWriter, which encodes them and writes each finished page straight to
 * the file. Sizes count single values, so a number of frames is multiplied by the channels first.
 */
#include "bake/sounds/Samples.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "bake/sounds/Filter.h"

namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr float highestPeak = 0.7f;
constexpr float lowestAudibleHertz = 120;
// About -66 dB of full scale, since 20 * log10(0.0005) is -66.
constexpr float silence = 0.0005f;
constexpr float quality = 0.4f;

/// Encodes one Ogg Vorbis stream.
class OggWriter {
public:
    // Each Vorbis object is built on the one before it, so the order is fixed and the destructor
    // clears them in reverse.
    OggWriter(std::ostream& out, int channels) : out(out) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, Samples::rate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }

    ~OggWriter() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    /// No frames end the stream.
    void Write(const float* values, int frames) {
        float** buffers = vorbis_analysis_buffer(&state, frames);
        // Sorts the interleaved values by channel: in stereo, value 5 goes to channel 1, frame 2.
        for (int i = 0; i < frames * info.channels; ++i) buffers[i % info.channels][i / info.channels] = values[i];
        vorbis_analysis_wrote(&state, frames);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) ogg_stream_packetin(&stream, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing closes the page after the headers, because Vorbis audio has to begin on a fresh
        // one.
        WritePages(ogg_stream_flush);
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page);) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

float Samples::Peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

float Samples::Loudness(float seconds) const {
    const size_t window = FramesIn(seconds) * channels;
    std::vector<Filter> filters(channels, Filter(lowestAudibleHertz));
    std::vector<double> energyBefore{0};
    double loudest = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const float heard = filters[i % channels].Next(values[i]).high;
        energyBefore.push_back(energyBefore.back() + heard * heard);
        // energyBefore[n] is the energy of the first n values, so a difference of two entries is
        // that of one window. A shorter sound is still divided by the full window: half the length
        // reads 3 dB lower.
        loudest = std::max(loudest, energyBefore.back() - energyBefore[i + 1 - std::min(i + 1, window)]);
    }
    return 10 * std::log10(loudest / window);
}

void Samples::Level(float decibels, float seconds) {
    // The smaller gain wins: going from -20 to -17 dB takes 1.41, but a peak of 0.5 allows only
    // 0.7 / 0.5 = 1.4.
    const float gain = std::min(std::pow(10.0f, (decibels - Loudness(seconds)) / 20), highestPeak / Peak());
    for (float& value : values) value *= gain;
}

void Samples::FoldIntoLoop(size_t frames) {
    const size_t size = frames * channels;
    // A tail longer than the loop wraps round several times.
    for (size_t i = size; i < values.size(); ++i) values[i % size] += values[i];
    values.resize(size);
}

void Samples::Trim() {
    size_t size = values.size();
    while (size > 0 && std::abs(values[size - 1]) < silence) --size;
    // Only whole frames may remain, or the channels would change places.
    values.resize(size - size % channels);
}

void Samples::SaveOgg(const std::filesystem::path& file) const {
    constexpr size_t framesAtOnce = 4096;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    OggWriter writer(out, channels);
    for (size_t frame = 0; frame < Frames(); frame += framesAtOnce) {
        writer.Write(&values[frame * channels], std::min(framesAtOnce, Frames() - frame));
    }
    writer.Write(nullptr, 0);
    // A failed stream stays failed, so this also catches a file that never opened.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}
