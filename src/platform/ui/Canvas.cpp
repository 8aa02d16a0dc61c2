/*
 * Fits root canvases to the screen and lists the ones that are drawn as layers. Enabling a canvas
 * puts it in `shown`, which `FitAll` and `Layers` walk, and disabling takes it out. A nested
 * canvas takes its match, and so its scale, from its root.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

REGISTER_TYPE(Canvas);

namespace {

std::vector<Ref<Canvas>> shown;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Requires<RectTransform>();
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("match", &Canvas::match);
    type.Field("camera", &Canvas::camera);
}

std::vector<Ref<Canvas>> Canvas::Layers() {
    std::vector<Ref<Canvas>> layers;
    for (const Ref<Canvas>& canvas : shown) {
        if (!canvas->IsLayer()) continue;
        const auto order = [](const Ref<Canvas>& layer) { return layer->sortingOrder; };
        // Inserting after equal orders keeps them as they were shown: orders 1, 0, 1 become 0,
        // then the first 1, then the second.
        layers.insert(std::ranges::upper_bound(layers, canvas->sortingOrder, {}, order), canvas);
    }
    return layers;
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : shown) canvas->Fit();
}

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Self().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::Root() {
    return IsRoot() ? *this : Self().Parent()->GetComponentInParent<Canvas>()->Root();
}

Vec2 Canvas::Size() {
    return Screen::Size() / ScaleFactor();
}

float Canvas::Match() {
    const Vec2 scales = Screen::Size() / Screen::referenceSize;
    return Root().match.value_or(scales.x < scales.y ? 0 : 1);
}

float Canvas::ScaleFactor() {
    const Vec2 scales = Screen::Size() / Screen::referenceSize;
    const float weight = Match();
    // A weighted geometric mean: scales of 1.5 and 2 give 1.5 at a weight of 0 and about 1.73 at
    // 0.5.
    return std::pow(scales.x, 1 - weight) * std::pow(scales.y, weight);
}

Vec3 Canvas::PositionOver(Vec3 worldPoint) const {
    return {Vec2((camera ? camera : Camera::Main())->WorldToScreen(worldPoint)), 0};
}

void Canvas::OnEnable() {
    shown.emplace_back(this);
    // `FitAll` passes over disabled canvases, so one catches up here with a screen that changed
    // meanwhile.
    Fit();
}

void Canvas::OnDisable() {
    std::erase(shown, this);
}

void Canvas::Fit() {
    if (fittedScreen == Screen::Size() || !IsRoot()) return;
    fittedScreen = Screen::Size();
    const auto frame = GetComponent<RectTransform>();
    frame->SetSlot({Vec2(0), Size()});
    Self().SetLocalScale(Vec3(ScaleFactor()));
    // With a pivot of (0.5, 0.5), a 1920×1080 screen puts the canvas at (960, 540).
    Self().SetPosition({fittedScreen * frame->Pivot(), 0});
}
