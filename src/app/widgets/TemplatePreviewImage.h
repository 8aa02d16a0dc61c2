#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Camera;
class RawImage;
class RenderTexture;

/// Shows a copy of a template in a raw image, through a camera of its own far from the scene. The picture is twice as
/// wide as it is high, and so should the element be.
class TemplatePreviewImage : public Component {
public:
    static void Describe(Type<TemplatePreviewImage>& type);

    /// Replaces the copy with a new one of the template.
    virtual void RefreshObj();
    /// Before the component is created, this only keeps the template for then.
    void SetObj(Ref<SceneObject> obj);
    void SetRawImage(Ref<RawImage> image);
    void RunAnimations();

    /// The live copy; none before there is one.
    Ref<SceneObject> TemplateObj() const { return templateObj; }
    Ref<Camera> GetCamera() const { return camera; }
    Ref<SceneObject> CameraObj() const { return cameraObj; }

    /// What is shown. Templates spell it `previewTemplate`, as `template` names what an element is made from.
    Ref<SceneObject> previewTemplate;
    float cameraSize = 2.5f;
    /// No picture has been made yet.
    bool first = true;
    /// Where the copy stands in front of the camera.
    Vec3 posOffset{0, -1.2f, 1};
    /// Above 0, the share of the shown picture that the copy fills, in the middle, whatever its size: the camera's size
    /// and the copy's place follow from its sprites rather than from `cameraSize` and `posOffset`.
    float fit = 0;
    /// The states that the copy's animator plays whenever it appears.
    std::vector<std::string> startAnimations;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FitFigure();

    /// Where the next camera goes.
    static inline Vec3 pos{-10000};
    /// That of the preview made last.
    static inline Ref<SceneObject> lastCameraObj;

    Ref<RawImage> rawImage;
    Ref<Camera> camera;
    Ref<SceneObject> cameraObj;
    Ref<SceneObject> templateObj;
    std::shared_ptr<RenderTexture> rt;
};
