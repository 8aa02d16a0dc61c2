#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"

class Sprite;

/// The pictures that `<sprite=N>` puts into a text, listed in "fonts/Inline Sprites".
class InlineSprites final : public DataAsset {
public:
    static void Describe(Type<InlineSprites>& type);

    /// None for an index that the list lacks.
    static Ref<Sprite> At(int index);

private:
    std::vector<Ref<Sprite>> sprites;
};
