/*
 * Looks up the main camera anew at each enable, so a change of camera reaches the canvas then.
 */
#include "app/widgets/CanvasSetCamera.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

void CanvasSetCamera::Describe(Type<CanvasSetCamera>&) {}
REGISTER_TYPE(CanvasSetCamera);

void CanvasSetCamera::OnEnable() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetCamera(Camera::Main());
}
