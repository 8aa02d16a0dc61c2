#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class SortingGroup;
class Unit;

/// Lights a fighter up for a moment whenever its unit loses health, so that every hit reads.
class HitFlash final : public Component {
public:
    static void Describe(Type<HitFlash>& type);

    void Flash();

private:
    void OnStart() override;

    Ref<Unit> unit;
    Ref<SortingGroup> group;
    Color color{1, 1, 1, 1};
    /// Seconds from the full glow back to none.
    float duration = 0.12f;
    float lastHealth = 0;
};
