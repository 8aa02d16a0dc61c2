#pragma once

#include <optional>

#include "platform/render/Paint.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Shows a sprite in the world, from both sides, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }

    Color GetColor() const { return paint.tint; }
    void SetColor(Color value) { paint.tint = value; }
    Color Emission() const { return paint.emission; }
    void SetEmission(Color value) { paint.emission = value; }
    void SetGreyscale(float amount) { paint.greyscale = amount; }

    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    /// In local units: the sprite's own size unless one was set. A sprite fills a set size by repeating when it is
    /// `tiled`, by its nine slices when it has borders, and otherwise by stretching.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }
    bool Tiled() const { return tiled; }
    void SetTiled(bool value) { tiled = value; }
    /// The share of the width, from the left, that is shown: for bars.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// The box around the sprite's frame in the world's x and y.
    Rect Bounds() const;

    void Draw(const DrawContext& context) override;

private:
    Rect LocalRect() const;
    Vec2 Flips() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    Ref<Sprite> sprite;
    Paint paint;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;
    bool tiled = false;
    float fillAmount = 1;
};
