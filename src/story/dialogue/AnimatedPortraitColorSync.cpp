/*
 * Carries the colour of the image around an animated portrait, and the alpha of the canvas groups
 * from the portrait's own object up to the root, over to the portrait's sorting group. Image and
 * groups are gathered once at creation; a routine started on enabling then compares the wanted
 * colour with the last one about ten times a second.
 */
#include "story/dialogue/AnimatedPortraitColorSync.h"

#include "platform/render/SortingGroup.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

REGISTER_TYPE(AnimatedPortraitColorSync);

void AnimatedPortraitColorSync::Describe(Type<AnimatedPortraitColorSync>&) {}

void AnimatedPortraitColorSync::OnCreate() {
    if (const Ref<SceneObject> parent = Self().Parent()) parentImage = parent->GetComponent<Image>();
    riggedPortrait = Self().GetOrAddComponent<SortingGroup>();
    for (Ref<SceneObject> object = &Self(); object; object = object->Parent()) {
        for (Ref<CanvasGroup>& group : object->GetComponents<CanvasGroup>()) canvasGroups.push_back(std::move(group));
    }
}

void AnimatedPortraitColorSync::OnEnable() {
    StartRoutine(Follow());
}

Color AnimatedPortraitColorSync::Wanted() const {
    const Color parent = parentImage ? parentImage->GetColor() : Color::White();
    float alpha = parent.a;
    for (const Ref<CanvasGroup>& group : canvasGroups) {
        if (group) alpha *= group->Alpha();
    }
    return {parent.r * neutralTint, parent.g * neutralTint, parent.b * neutralTint, alpha};
}

Routine AnimatedPortraitColorSync::Follow() {
    co_await Wait::EndOfFrame();
    while (true) {
        const Color color = Wanted();
        const Vec4 change = color.ToVector() - colorLastSet.ToVector();
        // A squared distance, so a change of about 0.00001 counts. The starting value of 0.001 in
        // each channel differs even from transparent black, so a portrait that begins faded out
        // gets its tint too.
        if (glm::dot(change, change) >= 1e-10f) {
            // The figure's renderers multiply by the tint, so the neutral tint stands for their own colours.
            riggedPortrait->SetTint({color.r / neutralTint, color.g / neutralTint, color.b / neutralTint, color.a});
        }
        colorLastSet = color;
        co_await Wait::RealSeconds(0.1f);
    }
}
