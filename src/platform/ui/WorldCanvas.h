#pragma once

#include "platform/render/Renderer.h"

/// Shows the elements on and below its object in the world, as a health bar over a bear. They are measured in
/// reference pixels, like art, and cannot be touched.
class WorldCanvas final : public Renderer {
public:
    static void Describe(Type<WorldCanvas>& type);
    WorldCanvas();

    void Draw(const DrawContext& context) override;
};
