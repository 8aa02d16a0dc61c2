#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Image;
class Sprite;

namespace GiftboxCleaning {

/// A box of the gift-box game: a bear hides in it or it is plain, and a tap tells the game.
class Giftbox final : public Component {
public:
    static void Describe(Type<Giftbox>& type);

    /// Shows it as a bear of one of the first `spriteMax` kinds, or as a plain box.
    void Init(bool isEnemy, int spriteMax);
    void Shoot();

    bool IsEnemy() const { return isEnemy; }

    std::vector<Ref<Sprite>> enemySprites;
    Event<Giftbox&> onShoot;

private:
    void OnCreate() override;

    Ref<Image> image;
    Ref<Sprite> baseSprite;
    bool isEnemy = false;
};

}  // namespace GiftboxCleaning
