#pragma once

#include "platform/core/Math.h"

class Batcher;
class SceneObject;
struct ElementParts;

/// Draws a tree of elements in the order of the hierarchy.
class CanvasPainter {
public:
    explicit CanvasPainter(Batcher& batcher) : batcher(batcher) {}

    /// Draws into the batcher's current view, which is that of world positions.
    void Draw(SceneObject& root);

private:
    /// What an element takes over from those above it.
    struct Inherited {
        float alpha = 1;
        /// The dips of pressed controls, applied to world positions.
        Mat4 effect{1};
    };

    void DrawElement(SceneObject& object, const ElementParts& parts, Inherited inherited);
    void DrawChildren(SceneObject& object, const Inherited& inherited);

    Batcher& batcher;
};
