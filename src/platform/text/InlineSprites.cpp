/*
 * Finds a sprite by its number in a single list asset, and gives null for a number outside the
 * list.
 */
#include "platform/text/InlineSprites.h"

#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"

REGISTER_TYPE(InlineSprites);

void InlineSprites::Describe(Type<InlineSprites>& type) {
    type.Field("sprites", &InlineSprites::sprites);
}

Ref<Sprite> InlineSprites::At(int index) {
    const auto& sprites = Assets::Load<InlineSprites>("fonts/Inline Sprites")->sprites;
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}
