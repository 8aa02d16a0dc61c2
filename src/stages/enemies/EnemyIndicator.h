#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Canvas;
class RectTransform;

/// Arrows at the screen's edge that point at the enemies out of view.
class EnemyIndicator final : public Component {
public:
    static void Describe(Type<EnemyIndicator>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<RectTransform> arrowPref;
    /// Made when there are more enemies than arrows, and hidden, never destroyed, when there are fewer.
    std::vector<Ref<RectTransform>> arrows;
    Ref<Canvas> canvas;
};
