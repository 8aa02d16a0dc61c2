#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// Where something dragged can be let go, as the kitchen's pot.
class DropUI final : public Component, public DropHandler {
public:
    static void Describe(Type<DropUI>& type);

    void OnDrop(const PointerEvent& event) override;

    /// With what was dragged onto it.
    Event<Ref<SceneObject>> onDrop;
};
