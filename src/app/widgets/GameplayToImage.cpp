#include "app/widgets/GameplayToImage.h"

#include "app/widgets/DelayedFunction.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

namespace {

constexpr int defaultTargetWidth = 1280;
constexpr int defaultTargetHeight = 720;

}  // namespace

void GameplayToImage::Describe(Type<GameplayToImage>& type) {
    type.Field("rawImage", &GameplayToImage::rawImage);
    type.Field("rawImage2", &GameplayToImage::rawImage2);
    type.Field("alwaysOn", &GameplayToImage::alwaysOn);
}
REGISTER_TYPE(GameplayToImage);

void GameplayToImage::OnStart() {
    camera = GetComponent<Camera>();
    AttachRawImage(rawImage);
    AttachRawImage(rawImage2);
    if (!alwaysOn) Self().SetActive(false);
}

void GameplayToImage::AttachRawImage(Ref<RawImage> image) {
    if (!image || !camera) return;
    if (std::exchange(first, false)) {
        // A texture of its own, so that copies of one template do not draw into each other's.
        const auto& current = camera->Target();
        camera->SetTarget(current ? std::make_shared<RenderTexture>(current->Width(), current->Height())
                                  : std::make_shared<RenderTexture>(defaultTargetWidth, defaultTargetHeight));
    }
    image->SetTexture(camera->Target());
    if (alwaysOn) return;
    const Ref<DelayedFunction> follower = image->Self().AddComponent<DelayedFunction>();
    follower->playOnDisable = true;
    // It waits a frame before each call, so the image's own activity has settled.
    follower->functionToCall.Subscribe(this, [this, image] {
        if (image) Self().SetActive(image->Self().IsActiveInHierarchy());
    });
}
