#pragma once

#include "platform/render/Texture.h"

/// A texture that is drawn into. It has no depth buffer: what is drawn later covers what was drawn before.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// What was last drawn into it; clear before that.
    Bitmap Pixels() const override;

    /// For the batcher: makes this what the device draws into.
    void BindAsTarget();
    /// For the batcher: gives the bound target what masks need.
    void AttachStencil();

private:
    unsigned framebuffer = 0;
    unsigned stencil = 0;
};
