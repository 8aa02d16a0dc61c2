#pragma once

#include "platform/core/Color.h"
#include "platform/render/Sortable.h"

class Batcher;

/// How the space being drawn meets the screen. That space is the world, moved so that the camera is at its origin.
struct Viewpoint {
    /// Subtracted from a place in the world.
    Vec3 origin;
    /// The steps that look one unit long, to the right and upwards.
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    /// The direction in which things count as farther away.
    Vec3 away{0, 0, 1};

    /// What a step looks like on the screen.
    Vec2 Flatten(Vec3 step) const { return {glm::dot(step, right), glm::dot(step, up) / glm::dot(up, up)}; }
    /// The step, square to the line of sight, that looks like `flat`.
    Vec3 Unflatten(Vec2 flat) const { return right * flat.x + up * flat.y; }
};

/// What a renderer is handed. The batcher's transform is already that of the renderer's object.
struct DrawContext {
    Batcher& batcher;
    const Viewpoint& viewpoint;
    /// From the groups above the renderer.
    Color emission;
};

/// Something that cameras and canvases draw while it is enabled.
class Renderer : public Sortable {
public:
    static void Describe(Type<Renderer>& type);

    /// Ignores its object's rotation, so that text and bars are not mirrored when their owner turns.
    bool FacesCamera() const { return faceCamera; }
    void SetFacesCamera(bool value) { faceCamera = value; }

    /// May change the batcher's transform; the next renderer gets its own.
    virtual void Draw(const DrawContext& context) = 0;

private:
    bool faceCamera = false;
};
