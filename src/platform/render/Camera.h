#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Renderer.h"

class RenderTexture;

/// Looks along its object's forward axis, and draws to the screen or into a texture. Pitch it down to tilt the world:
/// upright things still keep their height, and a step of one in z moves them up the screen by the pitch's tangent.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);
    /// The camera that the screen shows: of the enabled ones without a target, the first. None without any.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they were enabled.
    static const std::vector<Ref<Camera>>& All();

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the height that an orthographic camera shows.
    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    float Aspect() const;
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    /// Upright things keep their height under a tilt.
    bool KeepsUpright() const { return keepUpright; }
    Color Background() const;
    void SetBackground(Color value) { background = value; }

    const std::shared_ptr<RenderTexture>& Target() const { return target; }
    void SetTarget(std::shared_ptr<RenderTexture> value) { target = std::move(value); }

    /// x and y run from 0 at the bottom left to 1; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// The same in pixels of the screen, or of the target.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// Draws what the camera sees into the batcher's pass.
    void Draw(Batcher& batcher) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 PixelSize() const;
    Viewpoint GetViewpoint() const;
    /// Half the width and height shown at a distance.
    Vec2 HalfView(float distance) const;
    Mat4 Projection(const Viewpoint& viewpoint) const;

    bool orthographic = true;
    float size = 5;
    /// Of the perspective view, from top to bottom.
    float fieldOfView = 40;
    /// Off, a tilt foreshortens upright things as it would in life.
    bool keepUpright = true;
    LayerMask cullingMask = LayerMask::All();
    /// Without one, the screen is dark and a target is clear.
    std::optional<Color> background;
    /// Gives the camera a target of this size when it is created.
    std::optional<Vec2> targetSize;
    std::shared_ptr<RenderTexture> target;
};
