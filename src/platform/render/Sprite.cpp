/*
 * Builds sprites, either from a given layout or over a whole texture.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

Sprite::Sprite(std::string path, std::shared_ptr<Texture> texture, const SpriteLayout& layout)
    : path(std::move(path)), texture(std::move(texture)), layout(layout) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
    const Vec2 size = texture->Size();
    // The frame's y runs up but v runs down, so the bottom left corner has v = 1.
    const SpriteLayout layout{.size = size, .pivot = size * pivot, .content = {{0, 0}, size}, .uv = {{0, 1}, {1, 0}}};
    return std::make_shared<Sprite>("", std::move(texture), layout);
}
