/*
 * Adds the camera-facing flag to the fields that `Sortable` describes.
 */
#include "platform/render/Renderer.h"

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Sortable>();
    type.Field("faceCamera", &Renderer::faceCamera);
}
