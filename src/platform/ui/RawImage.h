#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

class Texture;

/// Shows a whole texture, such as a camera's picture or a download. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

    void Draw(Batcher& batcher, Rect area) override;

private:
    std::shared_ptr<Texture> texture;
};
