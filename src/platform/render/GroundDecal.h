#pragma once

#include "platform/render/SpriteRenderer.h"

/// A sprite that lies flat on the ground below its object, however high that is. Its top points along the object's
/// forward axis.
class GroundDecal final : public SpriteRenderer {
public:
    GroundDecal() { SetSortingLayer(SortingLayer::ground); }

    void Draw(const DrawContext& context) override;
};
