#pragma once

#include <string>
#include <vector>

#include "hub/kitchen/CookingTag.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"

/// What a hero adds to a dish when she cooks it: chances of a double result and of getting the ingredients back for
/// dishes of her tags, and what happens after every cooking.
class CookingSkillSO final : public DataAsset {
public:
    static void Describe(Type<CookingSkillSO>& type);

    /// All of them must be among the dish's tags; none suits every dish.
    std::vector<CookingTag> tagRequired;
    float chanceMaterialBack = 0;
    float chanceDoubleResult = 0;
    Event<> callback;
    std::string description;
};
