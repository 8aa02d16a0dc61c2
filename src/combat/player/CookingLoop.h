#pragma once

#include "platform/animation/StateBehaviour.h"

/// Ends Vovev's cooking ultimate as its animation state is left: the dish is served ("skillVovev"), and the hero
/// under the model takes her weapon and control back.
class CookingLoop final : public StateBehaviour {
public:
    static void Describe(Type<CookingLoop>& type);

    void OnStateExit(Animator& animator, int layer) override;
};
