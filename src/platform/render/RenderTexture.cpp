/*
 * Backs a texture with a framebuffer, made when it is first bound as a target. The loader given to
 * the base class supplies a clear bitmap.
 */
#include "platform/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "platform/render/GraphicsDevice.h"

RenderTexture::RenderTexture(int width, int height)
    : Texture(width, height, [width, height] { return Bitmap(width, height); }, 0) {}

RenderTexture::~RenderTexture() {
    if (!GraphicsDevice::IsOpen()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

Bitmap RenderTexture::Pixels() const {
    Bitmap bitmap(Width(), Height());
    // Never bound as a target, so nothing was drawn: the answer is a blank bitmap.
    if (!framebuffer) return bitmap;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void RenderTexture::BindAsTarget() {
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    Bind();
    // `Bind` made sure that the texture exists on the device; unbinding it keeps it from being
    // sampled while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
}

// Attaches to whichever framebuffer is bound, so `BindAsTarget` must come first.
void RenderTexture::AttachStencil() {
    if (stencil) return;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}
