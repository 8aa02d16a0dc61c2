#pragma once

#include "platform/render/Renderer.h"

/// Shows the elements on and below its object in the world, as a health bar over a bear. They are measured in
/// reference pixels, like art, and cannot be touched.
class WorldCanvas final : public Renderer {
public:
    static void Describe(Type<WorldCanvas>& type);
    WorldCanvas();

    void Draw(const DrawContext& context) override;

    /// Slides along the world's x, back towards its own place whenever there is room, so that its whole width stays
    /// in the main camera's view: for a speech bubble over somebody at the edge of the screen.
    bool KeepsOnScreen() const { return keepOnScreen; }
    void SetKeepsOnScreen(bool value) { keepOnScreen = value; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool keepOnScreen = false;
    /// Its local position before any slide.
    Vec3 home{0};
};
