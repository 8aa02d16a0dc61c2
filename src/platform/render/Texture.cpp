#include "platform/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/render/GraphicsDevice.h"

namespace {

constexpr int everyMipLevel = 16;

GLenum DeviceFormat(Texture::Format format) {
    return format == Texture::Format::rgba ? GL_RGBA : GL_RED;
}

/// One level of a texture's pictures.
struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The next smaller level: half as wide and high, each pixel the mean of the (up to) four that it covers, in which
/// premultiplied colours mix as they should. An odd last row or column is left out, as the device would.
Level Halved(std::span<const std::uint8_t> pixels, int width, int height, int channels) {
    Level half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * channels);
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    const std::size_t nextRow = height > 1 ? row : 0;
    const std::size_t nextColumn = width > 1 ? channels : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* above = &pixels[2 * y * row];
        const std::uint8_t* below = above + nextRow;
        std::uint8_t* into = &half.pixels[static_cast<std::size_t>(y) * half.width * channels];
        for (int x = 0; x < half.width; ++x) {
            const std::size_t left = static_cast<std::size_t>(2 * x) * channels;
            for (int channel = 0; channel < channels; ++channel) {
                const std::size_t at = left + channel;
                const int sum = above[at] + above[at + nextColumn] + below[at] + below[at + nextColumn];
                *into++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width(width), height(height), format(format), pixels(static_cast<std::size_t>(width) * height * PixelBytes()) {}

Texture::Texture(Bitmap bitmap, bool mipmapped)
    : width(bitmap.width),
      height(bitmap.height),
      mipLevels(mipmapped ? everyMipLevel : 0),
      pixels(std::move(bitmap.pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> load, int mipLevels)
    : width(width), height(height), mipLevels(mipLevels), load(std::move(load)) {}

Texture::~Texture() {
    Unload();
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap), true) : nullptr;
}

void Texture::Update(int left, int top, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    const std::size_t rowBytes = static_cast<std::size_t>(blockWidth) * PixelBytes();
    const bool inside = left >= 0 && top >= 0 && left + blockWidth <= width && top + blockHeight <= height;
    if (pixels.empty() || !inside || block.size() != rowBytes * blockHeight) {
        throw std::out_of_range("the block of pixels does not fit the texture");
    }
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(block.begin() + row * rowBytes, rowBytes,
                    pixels.begin() + ((top + row) * width + left) * PixelBytes());
    }
    staleTop = staleTop < staleBottom ? std::min(staleTop, top) : top;
    staleBottom = std::max(staleBottom, top + blockHeight);
}

Bitmap Texture::Pixels() const {
    if (load) return load();
    Bitmap bitmap(width, height);
    const int repeats = 4 / PixelBytes();
    for (std::size_t at = 0; at < pixels.size() * repeats; ++at) bitmap.pixels[at] = pixels[at / repeats];
    return bitmap;
}

std::shared_ptr<Texture> Texture::MipmappedCopy() const {
    return std::make_shared<Texture>(Pixels(), true);
}

void Texture::Unload() {
    if (handle && GraphicsDevice::IsOpen()) glDeleteTextures(1, &handle);
    if (handle) bytesOnDevice -= DeviceBytes();
    handle = 0;
}

int64_t Texture::DeviceBytes() const {
    const int64_t level = static_cast<int64_t>(width) * height * PixelBytes();
    // The smaller levels add a third.
    return mipLevels > 0 ? level * 4 / 3 : level;
}

void Texture::Bind() {
    if (!handle) return Upload();
    glBindTexture(GL_TEXTURE_2D, handle);
    if (staleTop >= staleBottom) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleTop, width, staleBottom - staleTop, DeviceFormat(format),
                    GL_UNSIGNED_BYTE, &pixels[staleTop * width * PixelBytes()]);
    if (mipLevels > 0) glGenerateMipmap(GL_TEXTURE_2D);
    staleTop = staleBottom = 0;
}

void Texture::Upload() {
    const Bitmap loaded = load ? load() : Bitmap();
    const std::vector<std::uint8_t>& source = load ? loaded.pixels : pixels;
    glGenTextures(1, &handle);
    bytesOnDevice += DeviceBytes();
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The levels and the filter come before the pixels, so that the device makes room for every level at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
    if (format == Format::coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    const GLint deviceFormat = format == Format::rgba ? GL_RGBA8 : GL_R8;
    glTexImage2D(GL_TEXTURE_2D, 0, deviceFormat, width, height, 0, DeviceFormat(format), GL_UNSIGNED_BYTE,
                 source.data());
    // The smaller levels are made here: a software device makes them far more slowly, through a second copy of the
    // whole texture.
    Level level{width, height, {}};
    for (int index = 1; index <= mipLevels && (level.width > 1 || level.height > 1); ++index) {
        level = Halved(index == 1 ? std::span<const std::uint8_t>(source) : level.pixels, level.width, level.height,
                       PixelBytes());
        glTexImage2D(GL_TEXTURE_2D, index, deviceFormat, level.width, level.height, 0, DeviceFormat(format),
                     GL_UNSIGNED_BYTE, level.pixels.data());
    }
    // A software device frees the textures deleted since it last flushed its work only as it flushes it again; the
    // pages of the scene before are deleted just before the new scene's are made.
    glFlush();
    staleTop = staleBottom = 0;
}
