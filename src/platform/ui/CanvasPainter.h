#pragma once

#include "platform/core/Color.h"

class Batcher;
class SceneObject;
struct ElementParts;

/// Draws a tree of elements, and the models and particles among them, in the order of the hierarchy.
class CanvasPainter {
public:
    explicit CanvasPainter(Batcher& batcher);
    CanvasPainter(const CanvasPainter&) = delete;
    ~CanvasPainter();

    /// Draws a layer of the screen. The batcher's view is that of screen pixels.
    void DrawLayer(SceneObject& root);
    /// Draws only the elements, with `toView` leading from their world positions to the batcher's view.
    void DrawInWorld(SceneObject& root, const Mat4& toView);

private:
    /// What an element takes over from those above it.
    struct Inherited {
        float alpha = 1;
        /// Applied to world positions; it holds the dips of pressed controls.
        Mat4 effect{1};
        bool modelsDrawn = false;
    };

    void DrawElement(SceneObject& object, const ElementParts& parts, Inherited inherited);
    void DrawContents(SceneObject& object, const ElementParts& parts, Inherited inherited);
    void Fade(float alpha);

    Batcher& batcher;
    Color outerTint;
};
