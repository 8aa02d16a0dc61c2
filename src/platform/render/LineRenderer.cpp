/*
 * Draws a line as a strip of quads, one between each two neighbouring points, widened at right
 * angles to the line as the camera sees it. The points are first placed relative to the
 * viewpoint's origin, so the batcher's own transform is then reset to identity.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/Batcher.h"

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::points);
    type.Field("worldSpace", &LineRenderer::worldSpace);
    type.Field("width", &LineRenderer::width);
    type.Field("sprite", &LineRenderer::sprite);
    type.Field("color", [](LineRenderer& self) -> auto& { return self.paint.tint; });
    type.Field("additive", [](LineRenderer& self) -> auto& { return self.paint.additive; });
}

void LineRenderer::Draw(const DrawContext& context) {
    if (points.size() < 2) return;
    const Viewpoint& viewpoint = context.viewpoint;
    std::vector<Vec3> placed;
    for (const Vec3 point : points) {
        placed.push_back(worldSpace ? point - viewpoint.origin : Vec3(context.batcher.Transform() * Vec4(point, 1)));
    }
    context.batcher.SetTransform(Mat4(1));

    const Rect uv = sprite ? sprite->Layout().uv : Rect();
    const std::size_t last = placed.size() - 1;
    const auto edge = [&](std::size_t index, float side) {
        // Takes the direction from the neighbours on both sides, so that adjoining quads share an
        // edge and a bend shows no gap. An end uses its one neighbour.
        const Vec3 heading = placed[std::min(index + 1, last)] - placed[index == 0 ? 0 : index - 1];
        const Vec2 along = Normalized(viewpoint.Flatten(heading));
        // Counts points, not length: of five points the second lies at 0.25 of the sprite and of
        // the change in width, however far along it is.
        const float share = static_cast<float>(index) / last;
        const Vec2 across = Vec2(-along.y, along.x) * (side - 0.5f) * std::lerp(width.x, width.y, share);
        return Vertex{placed[index] + viewpoint.Unflatten(across), uv.min + uv.Size() * Vec2(share, side)};
    };
    for (std::size_t index = 0; index < last; ++index) {
        context.batcher.DrawQuad(sprite ? sprite->GetTexture().get() : nullptr,
                                 {edge(index, 0), edge(index + 1, 0), edge(index + 1, 1), edge(index, 1)}, paint);
    }
}
