#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Sprite;
class SpriteRenderer;

/// A bubble over a character with a face in it: a heart, a note, a drop of sweat.
class EmoticonPop final : public Component {
public:
    static void Describe(Type<EmoticonPop>& type);

    /// Ignored while a bubble shows.
    void ShowEmot(int id);
    void RandomEmot();

    Ref<SpriteRenderer> emotRenderer;
    std::vector<Ref<Sprite>> emotSprites;

private:
    void OnStart() override;

    Vec3 startScale{1};
    bool ready = true;
};
