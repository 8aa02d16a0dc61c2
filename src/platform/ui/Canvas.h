#pragma once

#include <optional>

#include "platform/render/Overlay.h"

class Camera;

/// The root of a piece of UI. It covers the screen, scaled so that at least 1280×720 units show, over every camera's
/// picture. Inside another canvas it only serves to draw its element at another order.
class Canvas final : public Overlay {
public:
    static void Describe(Type<Canvas>& type);

    /// The shown canvases that have an order of their own, from the back to the front.
    static std::vector<Ref<Canvas>> Layers();
    /// Adapts every canvas to the screen's size.
    static void FitAll();

    bool IsRoot() const;
    Canvas& Root();
    /// Whether it is drawn at its own order rather than in its parent's place.
    bool IsLayer() const { return overrideSorting || IsRoot(); }

    /// The size of the screen in canvas units.
    Vec2 Size();
    /// Screen pixels in a canvas unit.
    float ScaleFactor();
    /// From 0, where the scale follows the screen's width, to 1, where it follows the height. Unless a template fixes
    /// it, it is whichever of the two keeps the whole reference size in view.
    float Match();

    /// Higher orders cover lower ones; of equal ones, the later in the hierarchy or the later shown is in front.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// The camera whose picture the canvas points into. It reads as none once its scene is gone.
    Ref<Camera> GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> value) { camera = std::move(value); }
    /// The position for an element that is to cover a point of the world, seen by that camera or else the main one.
    Vec3 PositionOver(Vec3 worldPoint) const;

private:
    void OnCreate() override { Fit(); }
    /// A canvas moved to the root, as a persistent one is, takes the screen again.
    void OnParentChanged() override {
        fittedScreen = Vec2(-1);
        Fit();
    }
    void OnEnable() override;
    void OnDisable() override;

    void Fit();

    int sortingOrder = 0;
    bool overrideSorting = false;
    std::optional<float> match;
    Ref<Camera> camera;

    Vec2 fittedScreen{0};
};
