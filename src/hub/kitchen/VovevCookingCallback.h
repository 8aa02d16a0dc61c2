#pragma once

#include "platform/assets/DataAsset.h"

/// What comes after Vovev cooks: the kitchen goes up in smoke and needs repairing.
class VovevCookingCallback final : public DataAsset {
public:
    static void Describe(Type<VovevCookingCallback>& type);

    /// A second later, wherever the player is by then, the kitchen is wrecked and the story tells how.
    static void CookingVovevDone();
};
