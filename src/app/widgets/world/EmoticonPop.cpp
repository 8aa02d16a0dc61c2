/*
 * Shows a sprite by letting the bubble grow from nothing, and fades it out later. Between uses the
 * bubble is not deactivated but has no scale or no opacity, and `ready` turns away requests until
 * the fade begins.
 */
#include "app/widgets/world/EmoticonPop.h"

#include "data/utility/GlobalRandom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Tweens.h"

namespace {

constexpr float growTime = 0.7f;
constexpr float showTime = 3;
constexpr float fadeTime = 0.5f;

}  // namespace

void EmoticonPop::Describe(Type<EmoticonPop>& type) {
    type.Field("emotRenderer", &EmoticonPop::emotRenderer);
    type.Field("emotSprites", &EmoticonPop::emotSprites);
    type.Action("ShowEmot", &EmoticonPop::ShowEmot);
    type.Action("RandomEmot", &EmoticonPop::RandomEmot);
}
REGISTER_TYPE(EmoticonPop);

void EmoticonPop::OnStart() {
    // The scale set in the scene is kept as the goal of the growth before it is overwritten with
    // zero.
    startScale = emotRenderer->Self().LocalScale();
    emotRenderer->Self().SetLocalScale(Vec3(0));
}

void EmoticonPop::ShowEmot(int id) {
    if (!ready || id < 0 || id >= std::ssize(emotSprites)) return;
    SceneObject& bubble = emotRenderer->Self();
    // A new bubble is accepted 3 seconds after the last, while that one's fade runs until 3.5.
    // Left alive, the fade would make the new face transparent.
    Tween::KillAll(bubble);
    Tween::KillAll(emotRenderer);
    emotRenderer->SetColor(Color(1, 1, 1, 1));
    bubble.SetLocalScale(Vec3(0));
    emotRenderer->SetSprite(emotSprites[id]);
    Tweens::Scale(bubble, startScale, growTime).SetEase(Ease::outBounce);
    ready = false;
    Delay(showTime, [this] {
        // The tween holds the renderer itself, so its callbacks do not go through this component.
        const Ref<SpriteRenderer> renderer = emotRenderer;
        Tween::To(
            renderer, [renderer] { return renderer->GetColor().a; },
            [renderer](float alpha) {
                Color color = renderer->GetColor();
                color.a = alpha;
                renderer->SetColor(color);
            },
            0.0f, fadeTime);
        ready = true;
    });
}

void EmoticonPop::RandomEmot() {
    if (emotSprites.empty()) return;
    ShowEmot(GlobalRandom::Generator().Range(0, static_cast<int>(emotSprites.size())));
}
