#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

class Texture;

/// Shows a texture, such as a camera's picture or a download. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

    void Draw(Batcher& batcher, Rect area) override;

    /// Shows the middle of the texture in the element's shape, its full height or width, rather than stretching the
    /// whole of it: a picture of a camera then keeps the proportions of what it sees.
    bool crop = false;

private:
    std::shared_ptr<Texture> texture;
};
