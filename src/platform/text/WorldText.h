#pragma once

#include "platform/render/Renderer.h"
#include "platform/text/TextHolder.h"

/// A text that stands in the world, such as a damage number, aligned around its object. Its font size and outline are
/// in reference pixels, like the art beside it.
class WorldText final : public Renderer, public TextHolder {
public:
    static void Describe(Type<WorldText>& type);
    WorldText();

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Draw(const DrawContext& context) override;

private:
    Color color = Color::White();
    /// Where lines wrap, in reference pixels; 0 never wraps.
    float wrapWidth = 0;
};
