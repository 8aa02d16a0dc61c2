#pragma once

#include <vector>

#include "platform/scene/Component.h"

class SpriteRenderer;

/// One scrolling layer of a `Parallax`.
struct Background {
    static void Describe(Type<Background>& type);

    /// In world units.
    float Width() const;
    SceneObject& Transform() const;

    Ref<SpriteRenderer> spriteRenderer;
    /// How much of the camera's movement it takes back: 0 moves with the world, 1 stays with the camera.
    float weight = 0;
    /// Drifts by itself, units a second.
    float speed = 0;
    /// From the layer to its parent.
    Vec3 startPos{0};
};

/// Background layers that scroll at their own pace behind the camera and wrap round, each tiled by a copy on either
/// side.
class Parallax final : public Component {
public:
    static void Describe(Type<Parallax>& type);

    std::vector<Background> bgs;
    /// The main camera when not set.
    Ref<SceneObject> refCamera;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine SetUp();

    Vec3 lastPos{0};
    bool init = false;
};
