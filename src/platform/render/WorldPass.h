#pragma once

class Batcher;
class RenderTexture;

/// The part of a frame that cameras draw.
namespace WorldPass {

/// Refreshes the textures of the off-screen cameras, then begins the pass into `target` (the window for null) and
/// draws the main camera's picture in it. The pass is left open for the canvases.
void Begin(Batcher& batcher, RenderTexture* target);

}  // namespace WorldPass
