#include "app/widgets/TemplatePreviewImage.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/RawImage.h"

namespace {

constexpr int pictureWidth = 1000;
constexpr int pictureHeight = 500;
constexpr Vec3 cameraSpacing{-100};

}  // namespace

void TemplatePreviewImage::Describe(Type<TemplatePreviewImage>& type) {
    type.Requires<RawImage>();
    type.Field("previewTemplate", &TemplatePreviewImage::previewTemplate);
    type.Field("cameraSize", &TemplatePreviewImage::cameraSize);
    type.Field("posOffset", &TemplatePreviewImage::posOffset);
    type.Field("startAnimations", &TemplatePreviewImage::startAnimations);
    type.Action("RefreshObj", &TemplatePreviewImage::RefreshObj);
    type.Action("SetObj", &TemplatePreviewImage::SetObj);
    type.Action("RunAnimations", &TemplatePreviewImage::RunAnimations);
}
REGISTER_TYPE(TemplatePreviewImage);

void TemplatePreviewImage::OnCreate() {
    rawImage = GetComponent<RawImage>();
    cameraObj = SceneObject::Create("Camera Show");
    // It ends with the element, which may outlive the scene.
    cameraObj->MakePersistent();
    cameraObj->SetPosition(pos);
    pos += cameraSpacing;
    camera = cameraObj->AddComponent<Camera>();
    camera->SetOrthographic(true);
    RefreshObj();
    SetRawImage(rawImage);
    lastCameraObj = cameraObj;
}

void TemplatePreviewImage::OnEnable() {
    cameraObj->SetActive(true);
    RunAnimations();
}

void TemplatePreviewImage::OnDisable() {
    if (cameraObj) cameraObj->SetActive(false);
}

void TemplatePreviewImage::OnDestroy() {
    if (cameraObj) cameraObj->Destroy();
}

void TemplatePreviewImage::RefreshObj() {
    if (!previewTemplate || !cameraObj) return;
    if (templateObj) templateObj->Destroy();
    cameraObj->SetName("Camera Show " + previewTemplate->Name());
    templateObj = Spawn(previewTemplate, cameraObj);
    templateObj->SetLocalPosition(posOffset);
    camera->SetSize(cameraSize);
    RunAnimations();
}

void TemplatePreviewImage::SetObj(Ref<SceneObject> obj) {
    previewTemplate = std::move(obj);
    if (rawImage) RefreshObj();
}

void TemplatePreviewImage::SetRawImage(Ref<RawImage> image) {
    if (!image) return;
    if (std::exchange(first, false)) rt = std::make_shared<RenderTexture>(pictureWidth, pictureHeight);
    if (camera) camera->SetTarget(rt);
    image->SetTexture(rt);
}

void TemplatePreviewImage::RunAnimations() {
    const Ref<Animator> animator = templateObj ? templateObj->GetComponent<Animator>() : nullptr;
    if (!animator) return;
    for (const std::string& state : startAnimations) animator->Play(state);
}
