#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

/// A sound in memory, its channels interleaved.
struct Samples {
    static constexpr int rate = 44100;

    static size_t FramesIn(float seconds) { return std::lround(seconds * rate); }

    size_t Frames() const { return values.size() / channels; }
    float Peak() const;
    /// The level in decibels of the loudest stretch of that length, leaving out the bass that a phone cannot play.
    float Loudness(float seconds) const;

    /// Brings `Loudness(seconds)` to `decibels`, or as near as the peaks allow without clipping.
    void Level(float decibels, float seconds);
    /// Cuts the sound at `frames` and mixes what rings on into its beginning, so that it loops without a seam.
    void FoldIntoLoop(size_t frames);
    /// Drops the silence at the end.
    void Trim();
    void SaveOgg(const std::filesystem::path& file) const;

    int channels = 1;
    std::vector<float> values;
};
