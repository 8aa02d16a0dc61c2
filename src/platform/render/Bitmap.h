#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

/// The most pixels that a picture may have across or down.
constexpr int maxPictureSide = 4096;

/// A picture in memory: premultiplied red, green, blue and alpha bytes, the top row first.
struct Bitmap {
    /// How a file holds its colours. Ordinary pictures are straight; only atlas pages are premultiplied.
    enum class Alpha { straight, premultiplied };

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// Reads a PNG or a JPEG; none for bytes that are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes, Alpha stored = Alpha::straight);
    std::string EncodePng(Alpha stored = Alpha::straight) const;
    /// Writes a PNG file, making its folder. Throws when it cannot.
    void Save(const std::filesystem::path& file, Alpha stored = Alpha::straight) const;

    std::span<std::uint8_t, 4> Bytes(int x, int y) { return std::span<std::uint8_t, 4>(&pixels[Offset(x, y)], 4); }
    std::span<const std::uint8_t, 4> Bytes(int x, int y) const {
        return std::span<const std::uint8_t, 4>(&pixels[Offset(x, y)], 4);
    }
    /// The colour of a pixel, counted from the top left.
    Color At(int x, int y) const;
    Bitmap Crop(int left, int top, int cropWidth, int cropHeight) const;
    /// Replaces pixels with those of a picture that fits at that place.
    void Paste(const Bitmap& picture, int left, int top);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};
