#pragma once

#include "platform/scene/Component.h"

class NpcWalk;

/// The lodge's delivery point, where Vazad takes the parcels.
class DeliveryInteract final : public Component {
public:
    static void Describe(Type<DeliveryInteract>& type);

    void OpenWindow();

private:
    void OnCreate() override;

    Ref<SceneObject> goPoint;
    Ref<NpcWalk> vazadWalk;
    Vec3 startPosVazad{0};
};
