/*
 * Shows a box with either its own sprite or a random enemy sprite, and passes a tap on to whoever
 * listens. Init can run again on the same box, because the sprite found at creation is kept for
 * the plain look.
 */
#include "liveops/giftbox/Giftbox.h"

#include <algorithm>

#include "data/utility/GlobalRandom.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace GiftboxCleaning {

void Giftbox::Describe(Type<Giftbox>& type) {
    type.Field("enemySprites", &Giftbox::enemySprites);
    type.Action("Shoot", &Giftbox::Shoot);
}

void Giftbox::OnCreate() {
    image = GetComponent<Image>();
    baseSprite = image->GetSprite();
}

void Giftbox::Init(bool enemy, int spriteMax) {
    Self().SetActive(true);
    isEnemy = enemy;
    // With 5 sprites and a spriteMax of 3 only the first 3 can be drawn. With no sprites or a
    // spriteMax of 0 the base sprite is shown, while isEnemy still keeps the value given.
    const int kinds = std::min(static_cast<int>(enemySprites.size()), spriteMax);
    image->SetSprite(enemy && kinds > 0 ? enemySprites[GlobalRandom::Generator().Range(0, kinds)] : baseSprite);
}

void Giftbox::Shoot() {
    onShoot.Raise(*this);
}

}  // namespace GiftboxCleaning

// Templates name it without its namespace.
[[maybe_unused]] static const bool registeredGiftbox = TypeInfo::Register("Giftbox", &TypeOf<GiftboxCleaning::Giftbox>);
