/*
 * Decodes PNG and JPEG bytes into premultiplied pixels, encodes them as PNG, and copies rectangles
 * between pictures. `Decode` picks a decoder by the first bytes and premultiplies the result
 * unless it is stored that way already. `EncodePng` undoes this on a copy when straight colours
 * are wanted, and `Save` writes its output to a file. Undecodable or oversized input gives no
 * picture, while failures to encode or write throw.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace {

void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
        for (std::size_t at = pixel; at < pixel + 3; ++at) pixels[at] = (pixels[at] * alpha + 127) / 255;
    }
}

void Unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        // Zero alpha has no colour to recover and would divide by zero; full alpha changes
        // nothing.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t at = pixel; at < pixel + 3; ++at) {
            // Rounding loses a little: 100 at alpha 128 comes back as 199, not 200. The limit
            // catches a colour byte larger than its alpha, whose result would not fit in a byte.
            pixels[at] = std::min(255, (pixels[at] * 255 + alpha / 2) / alpha);
        }
    }
}

}  // namespace

// `width` and `height` are declared before `pixels`, so they are set when `Offset` works out the
// byte count. The vector starts as zeros, which is already clear.
Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height), pixels(Offset(0, height)) {
    if (fill.a == 0) return;
    const Vec4 bytes = glm::round(Vec4(Vec3(fill.ToVector()), 1) * fill.a * 255.0f);
    for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<std::uint8_t>(bytes[at % 4]);
}

namespace {

/// Reads a PNG's rows straight into the picture, which is quicker than a general reader and needs no second copy of
/// the pixels while it works.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    // Checked before the buffer is sized, so a huge claimed size allocates no pixels.
    if (width <= 0 || height <= 0 || std::max(width, height) > maxPictureSide) return std::nullopt;
    // Has to come before `PNG_IMAGE_SIZE`, which counts bytes by the format: four a pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    Bitmap bitmap;
    int channels = 0;
    // Reads only the header, so that the size limit applies before any pixels are decoded.
    if (!stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, &channels)) return std::nullopt;
    if (std::max(bitmap.width, bitmap.height) > maxPictureSide) return std::nullopt;
    // Asking for four channels gives a JPEG full alpha, so premultiplying leaves it as it is.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, &channels, 4), stbi_image_free);
    if (!decoded) return std::nullopt;
    bitmap.pixels.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, Alpha stored) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    std::optional<Bitmap> bitmap = bytes.starts_with("\x89PNG")   ? DecodePng(bytes)
                                   : bytes.starts_with("\xff\xd8") ? DecodeJpeg(bytes)
                                                                  : std::nullopt;
    if (bitmap && stored == Alpha::straight) Premultiply(bitmap->pixels);
    return bitmap;
}

std::string Bitmap::EncodePng(Alpha stored) const {
    std::vector<std::uint8_t> rows = pixels;
    if (stored == Alpha::straight) Unpremultiply(rows);
    // Trying every filter on every row takes far longer and gains little on flat colours.
    stbi_write_force_png_filter = 1;
    std::string png;
    const auto append = [](void* output, void* data, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rows.data(), width * 4)) {
        throw std::runtime_error("cannot encode a picture as PNG");
    }
    return png;
}

void Bitmap::Save(const std::filesystem::path& file, Alpha stored) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    output << EncodePng(stored) << std::flush;
    if (!output) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Color Bitmap::At(int x, int y) const {
    const auto bytes = Bytes(x, y);
    const float alpha = bytes[3];
    // Dividing by alpha gives the straight colour: a red byte of 64 at alpha 128 is 0.5.
    return alpha == 0 ? Color::Clear() : Color{bytes[0] / alpha, bytes[1] / alpha, bytes[2] / alpha, alpha / 255};
}

// The rectangle must lie within the picture. Rows are copied one at a time, as the two pictures
// may differ in row length.
Bitmap Bitmap::Crop(int left, int top, int cropWidth, int cropHeight) const {
    Bitmap part(cropWidth, cropHeight);
    for (int y = 0; y < cropHeight; ++y) {
        std::copy_n(&pixels[Offset(left, top + y)], cropWidth * 4, &part.pixels[part.Offset(0, y)]);
    }
    return part;
}

void Bitmap::Paste(const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[picture.Offset(0, y)], picture.width * 4, &pixels[Offset(left, top + y)]);
    }
}
