/*
 * Gives each preview a camera, a copy of the template as that camera's child, and a texture that
 * carries the picture to the raw image. Creation builds the camera first, then the copy, then the
 * texture. From then on the camera is switched on and off with the element and destroyed with it,
 * and a new template replaces only the copy.
 */
#include "app/widgets/TemplatePreviewImage.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int pictureWidth = 1000;
constexpr int pictureHeight = 500;
// Keeps the previews apart, so that one camera does not look at another's copy: the first stands
// at -10000 on each axis, the next at -10100.
constexpr Vec3 cameraSpacing{-100};

}  // namespace

void TemplatePreviewImage::Describe(Type<TemplatePreviewImage>& type) {
    type.Requires<RawImage>();
    type.Field("previewTemplate", &TemplatePreviewImage::previewTemplate);
    type.Field("cameraSize", &TemplatePreviewImage::cameraSize);
    type.Field("posOffset", &TemplatePreviewImage::posOffset);
    type.Field("fit", &TemplatePreviewImage::fit);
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
    // Needs the camera made above, as the copy becomes its child and its size is set here.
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
    // Without a template the previous copy stays.
    if (!previewTemplate || !cameraObj) return;
    if (templateObj) templateObj->Destroy();
    cameraObj->SetName("Camera Show " + previewTemplate->Name());
    templateObj = Spawn(previewTemplate, cameraObj);
    templateObj->SetLocalPosition(posOffset);
    camera->SetSize(cameraSize);
    // Measured before the start animations are played, so the fit follows the pose in which the
    // copy was spawned. It overrides the size and place set just above.
    if (fit > 0) FitFigure();
    RunAnimations();
}

void TemplatePreviewImage::FitFigure() {
    bool any = false;
    Rect box;
    for (const Ref<SpriteRenderer>& sprite : templateObj->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->Self().IsActiveInHierarchy() || !sprite->GetSprite()) continue;
        const Rect bounds = sprite->Bounds();
        // The first sprite's bounds start the box; joining them to an empty one could stretch it
        // to the origin.
        box = any ? Rect{glm::min(box.min, bounds.min), glm::max(box.max, bounds.max)} : bounds;
        any = true;
    }
    if (!any || box.Size().y <= 0) return;
    // How much of the picture the element shows, in half heights of the camera: a cropped element its own shape.
    const float pictureAspect = static_cast<float>(pictureWidth) / pictureHeight;
    Vec2 shown(pictureAspect, 1);
    if (rawImage && rawImage->crop) {
        const Vec2 element = rawImage->GetComponent<RectTransform>()->Size();
        const float aspect = element.y > 0 ? element.x / element.y : pictureAspect;
        // The picture's aspect is 2. A square element sees (1, 1), the full height with the sides
        // cut; one of 4:1 sees (2, 0.5), the full width with top and bottom cut.
        shown = aspect < pictureAspect ? Vec2(aspect, 1) : Vec2(pictureAspect, pictureAspect / aspect);
    }
    const Vec2 half = box.Size() / (2 * fit);
    // The tighter direction decides. A box of 2 by 3 with a fit of 0.75 has halves of 1.33 and 2;
    // with (2, 1) shown, the size is max(2, 0.67) = 2, so the figure takes 3 of the 4 units of
    // height.
    camera->SetSize(std::max(half.y / shown.y, half.x / shown.x));
    const Vec3 centre = cameraObj->Position();
    // Moves by the distance between the centres, since the copy's own origin need not lie in the
    // middle of its sprites. Depth is kept.
    templateObj->SetPosition(templateObj->Position() + Vec3(centre.x - box.Center().x, centre.y - box.Center().y, 0));
}

void TemplatePreviewImage::SetObj(Ref<SceneObject> obj) {
    previewTemplate = std::move(obj);
    // `rawImage` is set on creation and so tells whether there is a camera to refresh.
    if (rawImage) RefreshObj();
}

void TemplatePreviewImage::SetRawImage(Ref<RawImage> image) {
    if (!image) return;
    // The texture is made once and shared by every image passed in later.
    if (std::exchange(first, false)) rt = std::make_shared<RenderTexture>(pictureWidth, pictureHeight);
    if (camera) camera->SetTarget(rt);
    image->SetTexture(rt);
}

void TemplatePreviewImage::RunAnimations() {
    const Ref<Animator> animator = templateObj ? templateObj->GetComponent<Animator>() : nullptr;
    if (!animator) return;
    for (const std::string& state : startAnimations) animator->Play(state);
}
