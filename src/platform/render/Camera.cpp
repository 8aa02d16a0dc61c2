/*
 * Maps the world to a camera's picture and draws the scene through it. `GetViewpoint` gives the
 * origin and axes, `HalfView` the reach of the picture from its centre, and the conversions and
 * `Projection` are built from these two. Enabled cameras stand in a shared list, which `OnEnable`
 * and `OnDisable` keep and `Main` searches.
 */
#include "platform/render/Camera.h"

#include "platform/render/Batcher.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

REGISTER_TYPE(Camera);

namespace {

constexpr float nearestDistance = 0.1f;
/// The cosine of the steepest pitch that is made up for in full.
constexpr float leastForeshortening = 0.5f;

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic);
    type.Field("size", &Camera::size);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("keepUpright", &Camera::keepUpright);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("background", &Camera::background);
    type.Field("targetSize", &Camera::targetSize);
}

Ref<Camera> Camera::Main() {
    // Of the cameras that draw to the window, the one enabled longest wins; null when there is
    // none.
    const auto found = std::ranges::find_if(enabledCameras, [](const Ref<Camera>& camera) { return !camera->target; });
    return found == enabledCameras.end() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return enabledCameras;
}

void Camera::OnCreate() {
    if (targetSize) target = std::make_shared<RenderTexture>(targetSize->x, targetSize->y);
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Color Camera::Background() const {
    return background.value_or(target ? Color::Clear() : Screen::emptyColor);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Viewpoint viewpoint = GetViewpoint();
    const Vec3 offset = point - viewpoint.origin;
    const float distance = glm::dot(offset, Self().Forward());
    // The view's edges, -1 and 1 after the division, become 0 and 1. The z is the distance along
    // the view, which `ViewportToWorld` needs to find the way back.
    return {viewpoint.Flatten(offset) / HalfView(distance) / 2.0f + 0.5f, distance};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Viewpoint viewpoint = GetViewpoint();
    return viewpoint.origin + Self().Forward() * point.z +
           viewpoint.Unflatten((Vec2(point) * 2.0f - 1.0f) * HalfView(point.z));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

void Camera::Draw(Batcher& batcher) const {
    const Viewpoint viewpoint = GetViewpoint();
    batcher.SetView(Projection(viewpoint));
    DrawList list(viewpoint, cullingMask, &Self());
    list.Add(World::SceneRoot());
    list.Add(World::PersistentRoot());
    list.Draw(batcher);
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

Viewpoint Camera::GetViewpoint() const {
    const Vec3 level = Self().Forward() * Vec3(1, 0, 1);
    // The length of `level` is the cosine of the pitch: 30 degrees gives 0.87, while 70 degrees
    // gives 0.34 and is held at 0.5.
    const float foreshortening = keepUpright ? std::max(glm::length(level), leastForeshortening) : 1;
    // Height plays no part in depth, so that a figure that jumps stays behind the one in front of it.
    return {Self().Position(), Self().Right(), Self().Up() * foreshortening, Normalized(level)};
}

Vec2 Camera::HalfView(float distance) const {
    // A field of 90 degrees reaches as far up as the distance, since the tangent of 45 is 1.
    return Vec2(Aspect(), 1) * (orthographic ? size : distance * std::tan(glm::radians(fieldOfView / 2)));
}

Mat4 Camera::Projection(const Viewpoint& viewpoint) const {
    Mat4 projection(0);
    const Vec3 forward = orthographic ? Vec3(0) : Self().Forward();
    for (int axis = 0; axis < 3; ++axis) {
        // In perspective w becomes the distance, so `HalfView(1)`, the reach at distance 1, is
        // enough here. The origin is not subtracted, so points must be given relative to it.
        projection[axis] = {viewpoint.Flatten(Mat4(1)[axis]) / HalfView(1), forward[axis], forward[axis]};
    }
    // In perspective z is the distance less 0.2 and w the distance, so z reaches -w at 0.1, the
    // nearest shown, and stays below w however far the point is. An orthographic view has z 0 and
    // w 1, and cuts nothing off by depth.
    projection[3] = orthographic ? Vec4(0, 0, 0, 1) : Vec4(0, 0, -2 * nearestDistance, 0);
    return projection;
}
