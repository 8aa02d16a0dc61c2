#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

class FillImageWithRef;
class MapController;

/// The ruins at the end of the third chapter: on its last stage's map the far backgrounds change, and the last
/// segment reaches a little further, to the ruin gate that then stands in it.
class Chapter3Special final : public Component {
public:
    static void Describe(Type<Chapter3Special>& type);

    static constexpr const char* ruinMap = "3-15";
    /// How much further the last segment reaches.
    static constexpr float gateReach = 4;

    Ref<SceneObject> ruinGate;
    Ref<FillImageWithRef> bg3SR;
    Ref<FillImageWithRef> bg4SR;
    AssetReference bg3;
    AssetReference bg4;
    Ref<MapController> mapController;

private:
    void OnCreate() override;
    void OnSegment(int segment);
};
