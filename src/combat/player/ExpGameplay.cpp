/*
 * Lets the base class's experience logic work straight on a character's saved record, so
 * `characterProgress` must be set before these methods are called.
 */
#include "combat/player/ExpGameplay.h"

#include <cmath>

#include "data/save/CharacterProgressSecure.h"

REGISTER_TYPE(ExpGameplay);

void ExpGameplay::Describe(Type<ExpGameplay>& type) {
    type.Base<ExpCharacterBase>();
}

float ExpGameplay::UsedExp() const {
    return static_cast<float>(characterProgress->exp);
}

void ExpGameplay::SetUsedExp(float value) {
    // With the default rounding mode, 2.5 is stored as 2 and 3.5 as 4.
    characterProgress->exp = static_cast<int>(std::nearbyint(value));
}

float ExpGameplay::UsedExpNeeded(int level) const {
    return static_cast<float>(CharacterProgressSecure::ExpNeeded(level));
}

int ExpGameplay::UsedLevel() const {
    return characterProgress->level;
}

void ExpGameplay::SetUsedLevel(int value) {
    characterProgress->level = value;
}
