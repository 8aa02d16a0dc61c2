/*
 * Turns a weapon's level and cap into evolve counts, then shows one image for each evolve that the
 * cap allows and lights those already made.
 */
#include "progression/equipment/EvolveIndicator.h"

#include "app/log/MyLog.h"
#include "combat/weapons/Weapon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace {

constexpr int levelsAnEvolve = 20;

}  // namespace

void EvolveIndicator::Describe(Type<EvolveIndicator>& type) {
    type.Field("onOffSprite", &EvolveIndicator::onOffSprite);
    type.Field("indicatorImages", &EvolveIndicator::indicatorImages);
}
REGISTER_TYPE(EvolveIndicator);

void EvolveIndicator::SetWeapon(const Weapon& weapon) {
    SetLevel(weapon.Level(), weapon.MaxLevel());
}

void EvolveIndicator::SetLevel(int weaponLevel, int maxLevel) {
    // The step counts once it is passed: level 20 gives 19 / 20 = 0, level 21 gives 1. A cap of 60
    // gives 3 - 1 = 2 pips.
    SetEvolve((weaponLevel - 1) / levelsAnEvolve, maxLevel / levelsAnEvolve - 1);
}

void EvolveIndicator::SetEvolve(int evolveCount, int maxEvolve) {
    MyLog::Log("evolve count: " + std::to_string(evolveCount));
    for (int i = 0; i < std::ssize(indicatorImages); ++i) {
        indicatorImages[i]->Self().SetActive(i < maxEvolve);
        // With fewer than two sprites the images keep the one they have.
        if (onOffSprite.size() >= 2) indicatorImages[i]->SetSprite(onOffSprite[i < evolveCount ? 1 : 0]);
    }
}
