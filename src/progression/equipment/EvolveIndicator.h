#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
class Sprite;
class Weapon;

/// The evolve pips of a weapon: one a step of twenty levels that its rarity allows beyond the first, lit once passed.
class EvolveIndicator final : public Component {
public:
    static void Describe(Type<EvolveIndicator>& type);

    void SetWeapon(const Weapon& weapon);
    /// Level 0 and cap 0, as an empty slot passes, show no pips.
    void SetLevel(int weaponLevel, int maxLevel);
    void SetEvolve(int evolveCount, int maxEvolve);

    /// Off, then on.
    std::vector<Ref<Sprite>> onOffSprite;
    std::vector<Ref<Image>> indicatorImages;
};
