#pragma once

#include "platform/render/Paint.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

class Batcher;

/// Something drawn in an element's rectangle: over its parent and its earlier siblings, under its children.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    RectTransform& Frame() const;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// A second opacity, which fades the graphic without touching its colour.
    float RendererAlpha() const { return rendererAlpha; }
    void SetRendererAlpha(float value) { rendererAlpha = value; }
    bool IsGreyscale() const { return greyscale; }
    void SetGreyscale(bool value) { greyscale = value; }

    /// Whether a touch stops here, to go to the nearest pointer handler on this object or above it.
    bool IsHittable() const { return hittable; }
    void SetHittable(bool value) { hittable = value; }
    /// How far beyond its rectangle it catches touches.
    const Edges& HitPadding() const { return hitPadding; }

    /// The batcher's transform is the object's, and its group tint holds the opacity of the canvas groups.
    virtual void Draw(Batcher& batcher, Rect area) = 0;

protected:
    explicit Graphic(bool catchesTouches = true, Color defaultColor = Color::White())
        : color(defaultColor), hittable(catchesTouches) {}

    Paint GetPaint() const;

private:
    Color color;
    float rendererAlpha = 1;
    bool greyscale = false;
    bool additive = false;
    bool hittable;
    Edges hitPadding;
    mutable Ref<RectTransform> frame;
};
