#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Bitmap.h"

/// A picture to draw with. It reaches the graphics device when first drawn, so a run that never draws needs none.
/// Texture coordinates run from (0, 0) at the top left to (1, 1). Owners hold it by `std::shared_ptr`.
class Texture : public Object {
public:
    /// `rgba` is four premultiplied bytes a pixel; `coverage` is one, drawn as white of that opacity.
    enum class Format { rgba, coverage };

    /// A clear texture, to be filled by `Update`.
    Texture(int width, int height, Format format = Format::rgba);
    explicit Texture(Bitmap bitmap, bool mipmapped = false);
    /// A texture that keeps no pixels in memory, and calls `load` whenever it needs them.
    Texture(int width, int height, std::function<Bitmap()> load, int mipLevels);
    ~Texture() override;

    /// Reads a PNG or a JPEG; null for bytes that are neither.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    /// Replaces a block of pixels, given as tightly packed rows. Safe in the middle of a frame.
    void Update(int left, int top, int blockWidth, int blockHeight, std::span<const std::uint8_t> block);
    virtual Bitmap Pixels() const;
    std::shared_ptr<Texture> MipmappedCopy() const;

    bool IsOnDevice() const { return handle != 0; }
    /// What the textures on the device take there, their smaller levels included, in bytes.
    static int64_t BytesOnDevice() { return bytesOnDevice; }
    /// Frees the device's copy; the next draw makes it again.
    void Unload();
    /// For the batcher: makes this the device's current texture, bringing its copy up to date.
    void Bind();

protected:
    unsigned Handle() const { return handle; }

private:
    int PixelBytes() const { return format == Format::rgba ? 4 : 1; }
    int64_t DeviceBytes() const;
    void Upload();

    int width = 0;
    int height = 0;
    Format format = Format::rgba;
    int mipLevels = 0;
    std::vector<std::uint8_t> pixels;
    std::function<Bitmap()> load;
    unsigned handle = 0;
    static inline int64_t bytesOnDevice = 0;
    /// The rows, from the first up to the second, that changed since the device got them.
    int staleTop = 0;
    int staleBottom = 0;
};
