#pragma once

#include <vector>

#include "progression/characters/CharacterNames.h"
#include "progression/inventory/ItemSpecs.h"

/// What a gift is worth, and to whom.
class GiftSpecs final : public ItemSpecs {
public:
    static void Describe(Type<GiftSpecs>& type);
    void RefreshData(const std::string&) override {}

    float bondPlus = 0;
    std::vector<CharacterNames> favCharacter;
};
