#pragma once

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectTransform;
class SceneObject;
class Sortable;

/// The components of one object that drawing and hit-testing look at, found in a single pass. Disabled ones are null,
/// but for the canvas.
struct ElementParts {
    explicit ElementParts(const SceneObject& object);

    /// Whether a walk from the parent leaves this object out: its canvas is off, or is a layer of its own.
    bool StandsApart() const;

    RectTransform* frame = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;
    /// A sprite, a particle system or a figure's sorting group.
    Sortable* model = nullptr;
};
