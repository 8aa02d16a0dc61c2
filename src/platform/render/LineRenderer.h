#pragma once

#include <vector>

#include "platform/render/Paint.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// A ribbon through points that always faces the camera. Its sprite, if any, is stretched from end to end.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);
    LineRenderer() { SetSortingLayer(SortingLayer::effects); }

    /// Local to the object, or places in the world when the line is in `worldSpace`.
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) { points = std::move(value); }
    void SetPoint(int index, Vec3 point) { points.at(index) = point; }

    /// At the first point, in world units.
    float Width() const { return width.x; }
    /// Sets both ends.
    void SetWidth(float value) { width = Vec2(value); }
    Color GetColor() const { return paint.tint; }
    void SetColor(Color value) { paint.tint = value; }

    void Draw(const DrawContext& context) override;

private:
    std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}};
    bool worldSpace = false;
    /// At the first point and at the last.
    Vec2 width{0.1f};
    Ref<Sprite> sprite;
    Paint paint;
};
