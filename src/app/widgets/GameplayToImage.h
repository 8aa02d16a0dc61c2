#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Camera;
class RawImage;

/// Shows what a camera sees in one or two raw images. Unless `alwaysOn`, the camera draws only while an image shows.
class GameplayToImage final : public Component {
public:
    static void Describe(Type<GameplayToImage>& type);

    void AttachRawImage(Ref<RawImage> image);

    Ref<RawImage> rawImage;
    Ref<RawImage> rawImage2;
    bool alwaysOn = false;

private:
    void OnStart() override;

    Ref<Camera> camera;
    bool first = true;
};
